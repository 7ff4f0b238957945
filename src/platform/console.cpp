/*
 * Writes diagnostic lines through one replaceable sink and turns a caught exception into text.
 * Every line goes through sink(), so a replacement takes effect from the next line on.
 */
#include "console.h"
#include "korvalin_error.h"

#include <cstdio>

namespace {
void writeTo(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

Console::Sink &sink()
{
    // Created on first use, so a line written during static initialisation already finds its sink.
    static Console::Sink s = [](const QString &text) { writeTo(stdout, text); };
    return s;
}
} // namespace

void Console::line(const QString &text) { sink()(text); }
void Console::setSink(Sink s) { sink() = std::move(s); }
void Console::toStandardError()
{
    sink() = [](const QString &text) { writeTo(stderr, text); };
}
void Console::toStandardOutput()
{
    sink() = [](const QString &text) { writeTo(stdout, text); };
}

QString errorText(std::exception_ptr error)
{
    // Rethrowing is how the type is recovered, so the pointer must hold an exception.
    // KorvalinError is also a std::exception and has to be caught first.
    try {
        std::rethrow_exception(error);
    } catch (const KorvalinError &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (const QString &text) {
        return text;
    } catch (...) {
        return QStringLiteral("Unbekannter Fehler");
    }
}

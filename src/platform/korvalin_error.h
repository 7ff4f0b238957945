#pragma once

#include <QException>
#include <QString>

// The one failure type of the program. It derives from QException so that it
// keeps its type when it crosses a QFuture, and carries a text for the learner
// or the console.
class KorvalinError : public QException
{
public:
    explicit KorvalinError(QString message)
        : m_message(std::move(message)), m_utf8(m_message.toUtf8()) { }

    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }
    void raise() const override { throw *this; }
    KorvalinError *clone() const override { return new KorvalinError(*this); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// The text of any failure caught as std::exception_ptr.
QString errorText(std::exception_ptr error);

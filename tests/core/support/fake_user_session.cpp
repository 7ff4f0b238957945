/*
 * Sets up a temporary folder tree and points three environment variables at it for as long as the
 * object lives. The shell script that answers as `systemctl` and this class talk through two files
 * beside the script: it appends its arguments to `calls`, and reads from `fail` the verb to
 * refuse.
 */
#include "fake_user_session.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace {
QByteArray swapEnv(const char *name, const QByteArray &value)
{
    const QByteArray old = qgetenv(name);
    qputenv(name, value);
    return old;
}

// An unset variable and an empty one both arrive here as empty, and both end up unset.
void restoreEnv(const char *name, const QByteArray &old)
{
    if (old.isEmpty())
        qunsetenv(name);
    else
        qputenv(name, old);
}
} // namespace

FakeUserSession::FakeUserSession(bool systemdRuns)
{
    QDir root(m_dir.path());
    root.mkpath(QStringLiteral("bin"));
    root.mkpath(QStringLiteral("config"));
    root.mkpath(QStringLiteral("run"));
    if (systemdRuns) {
        root.mkpath(QStringLiteral("run/systemd"));
        // An empty ordinary file: it can be found but not connected to.
        QFile socket(root.filePath(QStringLiteral("run/systemd/private")));
        socket.open(QIODevice::WriteOnly);
    }
    QFile script(root.filePath(QStringLiteral("bin/systemctl")));
    script.open(QIODevice::WriteOnly);
    // The call is logged before the verb is checked, so refused calls appear in `calls` too.
    script.write("#!/bin/sh\n"
                 "here=\"$(dirname \"$0\")\"\n"
                 "printf '%s\\n' \"$*\" >> \"$here/calls\"\n"
                 "fail=\"$(cat \"$here/fail\" 2>/dev/null)\"\n"
                 "for a in \"$@\"; do\n"
                 "  if [ -n \"$fail\" ] && [ \"$a\" = \"$fail\" ]; then\n"
                 "    echo \"Failed to $a unit: Access denied\" >&2; exit 1\n"
                 "  fi\n"
                 "done\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The old PATH stays behind the new folder, because the script itself needs `cat` and
    // `dirname`.
    m_path = swapEnv("PATH", QFile::encodeName(root.filePath(QStringLiteral("bin"))) + ':' + qgetenv("PATH"));
    m_config = swapEnv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
    m_runtime = swapEnv("XDG_RUNTIME_DIR", QFile::encodeName(root.filePath(QStringLiteral("run"))));
}

FakeUserSession::~FakeUserSession()
{
    // Runs before `m_dir` is destroyed, so the variables no longer point into the folder when it
    // is deleted.
    restoreEnv("PATH", m_path);
    restoreEnv("XDG_CONFIG_HOME", m_config);
    restoreEnv("XDG_RUNTIME_DIR", m_runtime);
}

QStringList FakeUserSession::calls() const
{
    // The log does not exist until the first call, which gives an empty list.
    QFile log(m_dir.filePath(QStringLiteral("bin/calls")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

void FakeUserSession::failVerb(const QString &verb)
{
    QFile fail(m_dir.filePath(QStringLiteral("bin/fail")));
    // Opening truncates, so a new verb replaces the last one, and an empty verb ends the failing.
    fail.open(QIODevice::WriteOnly);
    fail.write(verb.toUtf8());
}

QStringList FakeUserSession::configFiles() const
{
    QStringList files;
    // `QDir::System` also lists symbolic links whose target is missing.
    QDirIterator it(configHome(), QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(configHome()).relativeFilePath(it.next()));
    files.sort();
    return files;
}

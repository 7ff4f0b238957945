#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A user's session made up for a test, while the object lives: a config
// folder (XDG_CONFIG_HOME), a runtime folder (XDG_RUNTIME_DIR) whose systemd
// socket is there or not, and a stand-in `systemctl` first on PATH that logs
// each call and fails the verb it is told to. The environment is restored
// afterwards.
class FakeUserSession
{
public:
    explicit FakeUserSession(bool systemdRuns);
    ~FakeUserSession();

    QString configHome() const { return m_dir.filePath(QStringLiteral("config")); }
    // Every call, its arguments joined by spaces: "--user daemon-reload".
    QStringList calls() const;
    // `systemctl ... VERB ...` fails from now on, with a line on stderr.
    void failVerb(const QString &verb);
    // Every file under the config folder, relative to it, sorted.
    QStringList configFiles() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_path, m_config, m_runtime;
};

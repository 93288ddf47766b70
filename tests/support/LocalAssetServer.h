#pragma once

#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

// The development asset server (tools/asset-server) on a free loopback port, serving a tree or an
// origin, until this ends (with a generator, drawing on demand what the tree lacks); and the app's
// prefetch run against it. Header-only: it takes the ASSET_SERVER and ZIBBIT_EXECUTABLE of the
// test that includes it.
class LocalAssetServer
{
public:
    struct Run
    {
        int status = -1;
        QByteArray out;
        QByteArray err;
    };

    explicit LocalAssetServer(const QString& source, const QString& generator = {})
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        m_port = QString::number(probe.serverPort());
        probe.close();
        QStringList arguments {QStringLiteral("start"), source, m_port, m_state.path()};
        if (!generator.isEmpty())
            arguments.append(generator);
        m_started = QProcess::execute(QStringLiteral(ASSET_SERVER), arguments) == 0;
    }
    ~LocalAssetServer() { QProcess::execute(QStringLiteral(ASSET_SERVER), {QStringLiteral("stop"), m_state.path()}); }

    LocalAssetServer(const LocalAssetServer&) = delete;
    LocalAssetServer& operator=(const LocalAssetServer&) = delete;

    bool isStarted() const { return m_started; }
    const QString& port() const { return m_port; }
    QString caFile() const { return m_state.filePath(QStringLiteral("ca.pem")); }
    QString address(const QString& path) const
    {
        return QStringLiteral("https://tobbles.localhost:") + m_port + u'/' + path;
    }

    // `zibbit prefetch ARGUMENTS` with the test bundle, its data and settings in home.
    Run prefetch(const QString& home, const QStringList& arguments) const
    {
        QProcess prefetch;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ZIBBIT_ASSET_HOST"), QStringLiteral("localhost:") + m_port);
        environment.insert(QStringLiteral("ZIBBIT_CA_FILE"), caFile());
        environment.insert(QStringLiteral("ZIBBIT_BUNDLE_DIR"), QStringLiteral(TEST_DATA_DIR "/bundle"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home);
        prefetch.setProcessEnvironment(environment);
        prefetch.start(QStringLiteral(ZIBBIT_EXECUTABLE), QStringList {QStringLiteral("prefetch")} + arguments);
        if (!prefetch.waitForFinished(60000))
            return {};
        return {prefetch.exitCode(), prefetch.readAllStandardOutput(), prefetch.readAllStandardError()};
    }

private:
    QTemporaryDir m_state;
    QString m_port;
    bool m_started = false;
};

#pragma once

#include <QString>
#include <QTemporaryDir>

// A throw-away certificate authority and a server certificate it signed for tobbles.localhost,
// localhost and 127.0.0.1, made with the openssl tool.
class TestCertificates
{
public:
    TestCertificates();

    bool isValid() const { return m_valid; }
    QString caFile() const { return m_dir.filePath(QStringLiteral("ca.pem")); }
    QString certificateFile() const { return m_dir.filePath(QStringLiteral("server.pem")); }
    QString keyFile() const { return m_dir.filePath(QStringLiteral("server.key")); }

private:
    bool run(const QStringList& arguments) const;

    QTemporaryDir m_dir;
    bool m_valid = false;
};

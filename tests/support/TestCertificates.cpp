/*
 * Makes a certificate authority and a server certificate in a temporary directory by running the
 * openssl command three times, after writing a file of server extensions. Each step runs only if
 * every earlier one succeeded, and isValid reports whether all of them did.
 */
#include "support/TestCertificates.h"

#include <QFile>
#include <QProcess>

TestCertificates::TestCertificates()
{
    const QString ca = m_dir.filePath(QStringLiteral("ca"));
    const QString server = m_dir.filePath(QStringLiteral("server"));
    const QStringList ecKey {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
        QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    QFile extensions(m_dir.filePath(QStringLiteral("server.ext")));
    m_valid = extensions.open(QIODevice::WriteOnly)
        && extensions.write("subjectAltName=DNS:tobbles.localhost,DNS:localhost,IP:127.0.0.1\n"
                            "basicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n")
            > 0;
    // Closed so the text is flushed before openssl reads the file.
    extensions.close();
    // First a self-signed CA with a P-256 key and no passphrase, valid for two days; then the
    // server key and signing request; then the CA signs that request, creating a serial file.
    m_valid = m_valid
        && run(QStringList {QStringLiteral("req"), QStringLiteral("-x509")} + ecKey
            + QStringList {QStringLiteral("-keyout"), ca + u".key", QStringLiteral("-out"), ca + u".pem",
                QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                QStringLiteral("/CN=Zibbit Test CA"), QStringLiteral("-addext"),
                QStringLiteral("basicConstraints=critical,CA:TRUE"), QStringLiteral("-addext"),
                QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")})
        && run(QStringList {QStringLiteral("req")} + ecKey
            + QStringList {QStringLiteral("-keyout"), server + u".key", QStringLiteral("-out"), server + u".csr",
                QStringLiteral("-subj"), QStringLiteral("/CN=tobbles.localhost")})
        && run({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), server + u".csr",
            QStringLiteral("-CA"), ca + u".pem", QStringLiteral("-CAkey"), ca + u".key",
            QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), server + u".pem", QStringLiteral("-days"),
            QStringLiteral("2"), QStringLiteral("-extfile"), extensions.fileName()});
}

bool TestCertificates::run(const QStringList& arguments) const
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), arguments);
    // Not starting, taking over 30 seconds, crashing and a nonzero exit all count as failure.
    return openssl.waitForFinished(30000) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
}

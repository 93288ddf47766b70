#pragma once

#include <QString>
#include <QUrl>

#include <expected>

// A message sticker: an image file and what a screen reader says of it. Made only from files the
// messaging side can show: PNG, GIF, JPEG or WebP, at most 500 KB.
class MSSticker
{
public:
    static constexpr qint64 maxFileBytes = qint64 {500} * 1024;

    struct Error
    {
        enum class Code { missing, unreadable, unsupportedType, tooLarge };
        Code code;
        QString message;
    };

    static std::expected<MSSticker, Error> make(const QUrl& fileUrl, const QString& localizedDescription);
    // Trusts its arguments, as the framework's identifier-taking initialiser does.
    MSSticker(QUrl fileUrl, QString identifier, QString localizedDescription);

    const QUrl& imageFileUrl() const { return m_fileUrl; }
    const QString& identifier() const { return m_identifier; }
    const QString& localizedDescription() const { return m_description; }

private:
    QUrl m_fileUrl;
    QString m_identifier;
    QString m_description;
};

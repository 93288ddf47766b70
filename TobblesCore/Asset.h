#pragma once

#include "core/AssetConfig.h"

#include <QByteArray>
#include <QImage>
#include <QUuid>

#include <optional>

// One media file of a tobble: its name and which variant.
struct Asset
{
    QUuid id = QUuid::createUuid();
    QString name;
    AssetConfig config;

    Asset(QString name, AssetConfig config)
        : name(std::move(name))
        , config(config)
    {
    }
    Asset(QUuid id, QString name, AssetConfig config)
        : id(id)
        , name(std::move(name))
        , config(config)
    {
    }

    bool operator==(const Asset& other) const { return id == other.id; }

    // Whether a tobble's name makes a plain file name with every file type's extension: the one
    // rule for names from the catalog and from the store.
    static bool isPlainName(const QString& name);

    QString filename() const;
    // The download address; the name is percent-encoded as a path segment.
    QString remoteURL() const;

    // Each a path, or absent (logged) when the folder or the file is missing: the screens and the
    // sharing flows take absent as "not here" and go on.
    std::optional<QString> bundleFile() const;
    std::optional<QString> installedFile() const;
    std::optional<QString> tempFile() const;
    // The first of the bundle, installed and temporary copies that exists.
    std::optional<QString> localFile() const;
    std::optional<QByteArray> data() const;
    std::optional<QImage> image() const;
};

// Coded form: "id", "name", "config".
void to_json(nlohmann::ordered_json& json, const Asset& asset);

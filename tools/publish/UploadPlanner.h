#pragma once

#include "BucketAddress.h"
#include "BucketListing.h"
#include "LocalTree.h"

#include <QList>
#include <QString>

struct Upload
{
    LocalFile file;
    QString key;
    bool replaces = false; // an object of that key is there, with other bytes
};

struct UploadPlan
{
    QList<Upload> uploads;
    qsizetype unchanged = 0;
};

// Which files the bucket lacks or holds with other bytes: a stored ETag equal to the file's MD5
// is the same file. A multipart ETag ("…-N") never is, so such an object is uploaded once more,
// whole. Objects the tree does not have are left alone.
namespace UploadPlanner {

UploadPlan plan(const QList<LocalFile>& files, const BucketAddress& bucket, const BucketListing::ETags& stored);

} // namespace UploadPlanner

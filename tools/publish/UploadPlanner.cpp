/*
 * Sorts the local files into uploads and an unchanged count by comparing each file's MD5 with the
 * ETag stored under the same bucket key.
 */
#include "UploadPlanner.h"

namespace UploadPlanner {

UploadPlan plan(const QList<LocalFile>& files, const BucketAddress& bucket, const BucketListing::ETags& stored)
{
    UploadPlan plan;
    for (const LocalFile& file : files) {
        const QString key = bucket.key(file.relativePath);
        const auto found = stored.constFind(key);
        if (found != stored.cend() && *found == file.md5)
            ++plan.unchanged;
        else
            plan.uploads.append({file, key, found != stored.cend()});
    }
    return plan;
}

} // namespace UploadPlanner

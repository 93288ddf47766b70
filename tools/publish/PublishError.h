#pragma once

#include <QString>

// Why a publish stopped. A usage error is the caller's to fix (the arguments, exit status 2); the
// others come from the environment, the tree, the network or the store (exit status 1).
struct PublishError
{
    enum class Code { usage, credentials, tree, transport, store };
    Code code = Code::usage;
    QString message;
};

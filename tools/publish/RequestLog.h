#pragma once

#include <QByteArray>

#include <functional>

// Told of every request that ended, for --verbose: its method, its address (which holds no
// credential) and the HTTP status (0 when there was no answer).
using RequestLog = std::function<void(const QByteArray& method, const QByteArray& url, long status)>;

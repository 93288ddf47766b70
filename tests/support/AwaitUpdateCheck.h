#pragma once

#include "platform/VersionChecker.h"

#include <QTest>

// Runs one check and the event loop until it answers (at most 20 s); no answer is a transport failure.
inline UpdateCheckResult awaitUpdateCheck(VersionChecker& checker, const UpdateCheckRules& rules = {})
{
    std::optional<UpdateCheckResult> result;
    checker.checkNow(rules, [&result](const UpdateCheckResult& answered) { result = answered; });
    if (!QTest::qWaitFor([&result] { return result.has_value(); }, 20000))
        return std::unexpected(UpdateCheckError {UpdateCheckError::Code::transport, QStringLiteral("no answer")});
    return *result;
}

#pragma once

// Keys of the options that come with an opened URL.
namespace OpenUrlOptions {
inline constexpr auto sourceApplication = "sourceApplication";
inline constexpr auto annotation = "annotation";
} // namespace OpenUrlOptions

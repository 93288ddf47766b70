#pragma once

// How a background fetch ended.
enum class BackgroundFetchResult { newData, noData, failed };

#pragma once

class FirstGridPage;

// How the launch benchmark sees the first grid page from outside: when ZIBBIT_FIRST_PAINT_FILE
// names a file, the moment `page` is painted is written to it as a line of nanoseconds on the
// monotonic clock (clock_gettime(CLOCK_MONOTONIC), the clock the benchmark reads before exec).
namespace FirstPaintFile {
void writeWhenPainted(const FirstGridPage& page);
}

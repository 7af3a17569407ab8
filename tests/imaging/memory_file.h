// A CxFile in memory for the BMP output's tests and fuzz target: it keeps what is written,
// and can fail one write outright or stop taking bytes at a capacity, as a full disk does.
#pragma once

#include "imaging/bmp_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

class MemoryFile : public CxFile {
  public:
    // failingWrite: the index (from 0) of the write that fails whole, -1 for none; capacity:
    // the bytes the file takes in all; a write takes only the whole items that still fit.
    explicit MemoryFile(int failingWrite = -1, std::size_t capacity = std::numeric_limits<std::size_t>::max())
        : failingWrite_(failingWrite), capacity_(capacity)
    {
    }
    std::vector<std::uint8_t> bytes;

    bool Close() override { return true; }
    std::size_t Read(void*, std::size_t, std::size_t) override { return 0; }
    std::size_t Write(const void* buffer, std::size_t size, std::size_t count) override
    {
        if (writes_++ == failingWrite_ || size == 0)
            return 0;
        const std::size_t whole = std::min(count, (capacity_ - bytes.size()) / size);
        const auto* p = static_cast<const std::uint8_t*>(buffer);
        bytes.insert(bytes.end(), p, p + size * whole);
        return whole;
    }
    bool Seek(long, int) override { return false; }
    long Tell() override { return static_cast<long>(bytes.size()); }
    long Size() override { return static_cast<long>(bytes.size()); }
    bool Flush() override { return true; }
    bool Eof() override { return true; }
    long Error() override { return 0; }
    long GetC() override { return -1; }

  private:
    int failingWrite_;
    int writes_ = 0;
    std::size_t capacity_;
};

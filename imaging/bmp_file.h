// BMP file output: the file abstraction CxFile, its stdio implementation CxIOFile, and
// SaveBitmapFile. The encoder itself is CxImageBMP::Encode (imaging/image.h).
//
// File layout: a packed 14-byte BITMAPFILEHEADER ("BM", bfSize = 14 + block size, bfOffBits =
// 14 + 40 + palette bytes), then the image's block exactly as held in memory (header copy,
// palette, bottom-up rows padded to 4 bytes). All fields little-endian.
#pragma once

#include "imaging/image.h"

#include <cstddef>
#include <cstdio>

class CxFile {
  public:
    virtual ~CxFile() = default;
    virtual bool Close() = 0;
    virtual std::size_t Read(void* buffer, std::size_t size, std::size_t count) = 0;
    virtual std::size_t Write(const void* buffer, std::size_t size, std::size_t count) = 0;
    virtual bool Seek(long offset, int origin) = 0;
    virtual long Tell() = 0;
    virtual long Size() = 0;
    virtual bool Flush() = 0;
    virtual bool Eof() = 0;
    virtual long Error() = 0;
    // One byte through Write; true when it was written.
    virtual bool PutC(unsigned char byte);
    virtual long GetC() = 0;
};

// A CxFile over a stdio stream. Built over a stream it does not own it (Close and the
// destructor leave it open); built without one it owns nothing and every operation fails.
class CxIOFile : public CxFile {
  public:
    explicit CxIOFile(std::FILE* stream = nullptr);
    ~CxIOFile() override;
    CxIOFile(const CxIOFile&) = delete;
    CxIOFile& operator=(const CxIOFile&) = delete;

    bool Close() override;
    std::size_t Read(void* buffer, std::size_t size, std::size_t count) override;
    std::size_t Write(const void* buffer, std::size_t size, std::size_t count) override;
    bool Seek(long offset, int origin) override;
    long Tell() override;
    // The stream's length; the position is left where it was.
    long Size() override;
    bool Flush() override;
    bool Eof() override;
    long Error() override;
    bool PutC(unsigned char byte) override;
    long GetC() override;

  private:
    std::FILE* stream_;
    bool ownsStream_;
};

#ifdef _WIN32
// Writes the bitmap as a BMP file (24-bit for 16- and 32-bit bitmaps); true when every byte
// was written and the file closed cleanly.
[[nodiscard]] bool SaveBitmapFile(HBITMAP bitmap, const char* path);
#endif

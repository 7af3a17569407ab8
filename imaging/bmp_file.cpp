#include "imaging/bmp_file.h"

#include <cstring>

bool CxFile::PutC(unsigned char byte)
{
    return Write(&byte, 1, 1) == 1;
}

CxIOFile::CxIOFile(std::FILE* stream) : stream_(stream), ownsStream_(stream == nullptr)
{
}

CxIOFile::~CxIOFile()
{
    if (ownsStream_ && stream_ != nullptr)
        std::fclose(stream_);
}

bool CxIOFile::Close()
{
    if (stream_ == nullptr || !ownsStream_)
        return true;
    const int result = std::fclose(stream_);
    stream_ = nullptr;
    return result == 0;
}

std::size_t CxIOFile::Read(void* buffer, std::size_t size, std::size_t count)
{
    return stream_ ? std::fread(buffer, size, count, stream_) : 0;
}

std::size_t CxIOFile::Write(const void* buffer, std::size_t size, std::size_t count)
{
    return stream_ ? std::fwrite(buffer, size, count, stream_) : 0;
}

bool CxIOFile::Seek(long offset, int origin)
{
    return stream_ && std::fseek(stream_, offset, origin) == 0;
}

long CxIOFile::Tell()
{
    return stream_ ? std::ftell(stream_) : 0;
}

long CxIOFile::Size()
{
    if (stream_ == nullptr)
        return -1;
    const long position = std::ftell(stream_);
    std::fseek(stream_, 0, SEEK_END);
    const long size = std::ftell(stream_);
    std::fseek(stream_, position, SEEK_SET);
    return size;
}

bool CxIOFile::Flush()
{
    return stream_ && std::fflush(stream_) == 0;
}

bool CxIOFile::Eof()
{
    return stream_ == nullptr || std::feof(stream_) != 0;
}

long CxIOFile::Error()
{
    return stream_ ? std::ferror(stream_) : -1;
}

bool CxIOFile::PutC(unsigned char byte)
{
    return stream_ && std::fputc(byte, stream_) == byte;
}

long CxIOFile::GetC()
{
    return stream_ ? std::fgetc(stream_) : -1;
}

// --- encoding --------------------------------------------------------------------------------

bool CxImage::EncodeSafeCheck(CxFile* file)
{
    if (file == nullptr) {
        SetLastError("null file handler");
        return true;
    }
    if (block_ == nullptr) {
        SetLastError("null image!!!");
        return true;
    }
    return false;
}

bool CxImageBMP::Encode(CxFile* file)
{
    if (EncodeSafeCheck(file))
        return false;

    BITMAPFILEHEADER fileHeader{};
    fileHeader.bfType = 0x4D42; // "BM"
    fileHeader.bfSize = GetSize() + sizeof(BITMAPFILEHEADER);
    fileHeader.bfOffBits = GetPaletteSize() + GetHeader().biSize + sizeof(BITMAPFILEHEADER);

    // The file carries the header this image was created with, not whatever GDI left in
    // the block's own copy.
    WriteHeaderToBlock();
    // A short write (a full disk) is a failed save, never a success.
    return file->Write(&fileHeader, sizeof fileHeader, 1) == 1 && file->Write(GetDib(), GetSize(), 1) == 1;
}

bool CxImage::Encode(CxFile* file, DWORD imageType)
{
    if (imageType != ImageTypeBmp) {
        SetLastError("Encode: Unknown format");
        return false;
    }
    // The encoder borrows this image's block; being a ghost, it frees nothing.
    CxImageBMP encoder;
    encoder.Ghost(this);
    if (encoder.Encode(file))
        return true;
    SetLastError(encoder.GetLastError());
    return false;
}

bool CxImage::Encode(std::FILE* stream, DWORD imageType)
{
    CxIOFile file(stream); // not owned: the caller closes the stream
    return Encode(&file, imageType);
}

bool CxImage::Save(const char* path, DWORD imageType)
{
    std::FILE* stream = std::fopen(path, "wb");
    if (stream == nullptr)
        return false;
    const bool encoded = Encode(stream, imageType);
    // Buffered bytes reach the disk only at fclose, so its failure is a failed save too.
    const bool closed = std::fclose(stream) == 0;
    return encoded && closed;
}

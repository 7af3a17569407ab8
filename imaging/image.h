// CxImage: one device-independent bitmap held in memory as a packed DIB.
//
// Pixel contract of the block (owned by the image, or borrowed by a ghost):
//   - one heap block: a 40-byte BITMAPINFOHEADER, then biClrUsed palette entries of 4 bytes
//     (blue, green, red, 0; none for 24-bit images), then the pixel rows;
//   - rows are bottom-up: memory row 0 is the picture's bottom row, so picture row y (from
//     the top) is memory row height - 1 - y;
//   - every row takes GetEffWidth() bytes: the row's bits rounded up to a multiple of 4 bytes;
//   - 24 bits: bytes 3x, 3x+1, 3x+2 = blue, green, red; 8 bits: byte x = palette index;
//     4 bits: byte x/2, high nibble for even x; 1 bit: byte x/8, bit 7 - (x mod 8);
//   - the image frees an owned block in Destroy and in its destructor; a ghost never frees.
// Failures return false, null or 0 and leave a text in GetLastError(); nothing is thrown.
#pragma once

#include "imaging/win_types.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

class CxFile;

// Image type of the temporary that encodes a BMP file; every other image is type 0.
inline constexpr DWORD ImageTypeBmp = 1;

class CxImage {
  public:
    explicit CxImage(DWORD imageType = 0);
    virtual ~CxImage();
    CxImage(const CxImage&) = delete;
    CxImage& operator=(const CxImage&) = delete;

    // Frees an owned block (true); a ghost frees nothing (false). Header and bookkeeping stay.
    bool Destroy();
    // Replaces the picture by an uninitialised one (rows zeroed here for determinism).
    // Bit counts round to 1, 4, 8 or 24. Returns the block, or null with an error text.
    BYTE* Create(DWORD width, DWORD height, DWORD bitCount, DWORD imageType);
    // Makes this image borrow the source's block and copy its bookkeeping. Null does nothing.
    void Ghost(const CxImage* source);

#ifdef _WIN32
    // Converts a GDI bitmap: 16- and 32-bit sources become 24-bit, 8 bits or fewer paletted.
    bool CreateFromHBITMAP(HBITMAP bitmap);
    // A new bitmap owned by the caller (a DIB section without a DC); null for an empty image.
    [[nodiscard]] HBITMAP MakeBitmap(HDC dc = nullptr) const;
#endif

    [[nodiscard]] DWORD GetWidth() const
    {
        return static_cast<DWORD>(header_.biWidth);
    }
    [[nodiscard]] DWORD GetHeight() const
    {
        return static_cast<DWORD>(header_.biHeight);
    }
    [[nodiscard]] DWORD GetEffWidth() const
    {
        return effWidth_;
    }
    [[nodiscard]] DWORD GetSize() const;
    [[nodiscard]] DWORD GetPaletteSize() const
    {
        return 4 * header_.biClrUsed;
    }
    [[nodiscard]] RGBQUAD* GetPalette() const;
    [[nodiscard]] bool IsIndexed() const
    {
        return header_.biClrUsed != 0;
    }
    // Start of memory row `row` (0 = bottom); null past the last row or without a block.
    [[nodiscard]] BYTE* GetBits(DWORD row = 0) const;
    [[nodiscard]] const char* GetLastError() const
    {
        return lastError_;
    }
    [[nodiscard]] const BITMAPINFOHEADER& GetHeader() const
    {
        return header_;
    }
    [[nodiscard]] BYTE* GetDib() const
    {
        return block_;
    }
    [[nodiscard]] long GetXDPI() const
    {
        return xDpi_;
    }
    [[nodiscard]] long GetYDPI() const
    {
        return yDpi_;
    }
    void SetXDPI(long dpi);
    void SetYDPI(long dpi);

    // Pixel access: x from the left, y from the bottom row, as in memory.
    [[nodiscard]] RGBQUAD GetPaletteColor(BYTE index) const;
    [[nodiscard]] BYTE GetPixelIndex(long x, long y) const;
    void SetPixelIndex(long x, long y, BYTE index);
    // Outside the image: the colour of the bottom-left pixel; without a block all zero.
    [[nodiscard]] RGBQUAD GetPixelColor(long x, long y) const;
    void SetPixelColor(long x, long y, RGBQUAD colour);
    void SetPixelColor(long x, long y, COLORREF colour);
    // The palette entry closest to `colour` (lowest index on ties); remembers the last answer.
    [[nodiscard]] BYTE GetNearestIndex(RGBQUAD colour);

    [[nodiscard]] static RGBQUAD RGBtoRGBQUAD(COLORREF colour);

    // BMP output (the only file format): see imaging/bmp_file.h.
    [[nodiscard]] bool Save(const char* path, DWORD imageType);
    [[nodiscard]] bool Encode(std::FILE* stream, DWORD imageType);
    [[nodiscard]] bool Encode(CxFile* file, DWORD imageType);
    // True when encoding cannot start (null file or no pixel block), with an error text.
    [[nodiscard]] bool EncodeSafeCheck(CxFile* file);

  protected:
    void Startup(DWORD imageType);
    void SetLastError(const char* text);
    // Writes the header copy over the block's own header (GDI may have changed that one).
    void WriteHeaderToBlock();

  private:
    [[nodiscard]] bool Contains(long x, long y) const;

    std::unique_ptr<BYTE[]> ownedBlock_;
    BYTE* block_ = nullptr;            // ownedBlock_, or the ghost source's block
    BITMAPINFOHEADER header_{};        // the image's own header copy
    DWORD effWidth_ = 0;               // bytes per row, a multiple of 4
    BYTE* firstRow_ = nullptr;         // memory row 0 inside the block
    const CxImage* ghostOf_ = nullptr; // the image whose block this one borrows
    DWORD type_ = 0;
    char lastError_[256] = {};
    long xDpi_ = 0;
    long yDpi_ = 0;
    RGBQUAD nearestColour_{};
    BYTE nearestIndex_ = 0;
    bool nearestValid_ = false;
};

// The BMP encoder: a CxImage of type ImageTypeBmp that writes its (borrowed) block.
class CxImageBMP : public CxImage {
  public:
    CxImageBMP() : CxImage(ImageTypeBmp) {}
    [[nodiscard]] bool Encode(CxFile* file);
};

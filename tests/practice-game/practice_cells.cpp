#include "practice_cells.h"

#include "practice_layout.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <random>
#include <utility>

namespace {

// A closed range of pixel counts; {0, 0} where a colour has no such look.
struct Band {
    int low = 0;
    int high = 0;
    [[nodiscard]] bool Exists() const { return high > 0; }
};

struct ColouredPaint {
    COLORREF colour = 0;
    Band band;
};

// The looks of one piece colour: the counts of its colour in the box that make each kind of
// piece, as bands inside the game's tolerances (the reader accepts a count within a fraction
// of a reference count; the bands stay clear of the neighbouring looks of the same colour).
struct ColourLooks {
    COLORREF colour;
    Band plain;
    Band whitePiece;         // with a white disc of kWhitePiece pixels: a mostly white piece
    Band locked;             // with the lock's dark bars in the strip
    Band rowBlast[2];        // with kLineWhite white pixels in stripes across
    Band columnBlast[2];     // with kLineWhite white pixels in stripes down
    ColouredPaint ownColumn; // colour 4 clears its column in a colour of its own
    ColouredPaint square;    // a square piece: its own colour or a related one
    ColouredPaint shade;     // a plain piece on an underlay, drawn all in a darker shade
};

// Index = colour code - 1.
// clang-format off
constexpr std::array<ColourLooks, 6> kColourLooks{{
    {0x0000FF, {345, 517}, {}, {70, 104}, {{235, 259}, {}}, {{210, 234}, {260, 284}}, {}, {0x2221FF, {388, 580}},
     {0x1110FF, {66, 98}}},
    {0x01B02E, {341, 511}, {32, 48}, {78, 116}, {{32, 41}, {}}, {{49, 62}, {}}, {}, {0x2CE056, {179, 267}},
     {0x00A12B, {58, 86}}},
    {0xFFA22D, {248, 372}, {7, 11}, {14, 20}, {{40, 51}, {}}, {{27, 34}, {}}, {}, {0xFFA22D, {105, 157}},
     {0xF3701E, {72, 106}}},
    {0x00EBFD, {242, 362}, {2, 6}, {3, 3}, {{54, 80}, {}}, {}, {0x00C7FD, {197, 295}}, {0x31E2FF, {244, 366}}, {}},
    {0x0D8BFF, {444, 620}, {66, 98}, {100, 148}, {{243, 267}, {}}, {{217, 242}, {268, 293}}, {},
     {0x2BAFFF, {455, 620}}, {0x005CE2, {43, 63}}},
    {0xFF22DB, {237, 355}, {24, 34}, {64, 94}, {{155, 172}, {192, 209}}, {{173, 191}, {}}, {}, {0xFF22DB, {437, 483}},
     {0xE84BB0, {85, 127}}},
}};
// clang-format on

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr Band kLineWhite{94, 282};   // white enough for a line piece, not for a white piece
constexpr Band kWhitePiece{283, 400}; // white enough for a white piece only
constexpr ColouredPaint kLockBars{0x0F0F0F, {48, 72}};
// An underlay shows as a rim in the strip: grey, or light in one of two amounts.
constexpr std::array<ColouredPaint, 3> kUnderlayRims{{
    {0xA6A0A1, {114, 236}},
    {0xDED1CA, {138, 286}},
    {0xDED1CA, {72, 108}},
}};
constexpr ColouredPaint kColourBlast{0x0B2B4D, {95, 195}};
constexpr std::array<ColouredPaint, 2> kSinkers{{{0x111080, {172, 258}}, {0x1832BA, {171, 255}}}};
constexpr std::array<ColouredPaint, 2> kFixedObstacles{{{0x154370, {369, 499}}, {0xE5E7DF, {51, 69}}}};
constexpr ColouredPaint kMovableBody{0x251D1F, {180, 242}};
constexpr ColouredPaint kMovableShine{0xB9B8B9, {23, 29}};

int AreaSize(CellArea area)
{
    const RECT r = area == CellArea::Box ? practice_layout::kCellBox : practice_layout::kCellStrip;
    return (r.right - r.left + 1) * (r.bottom - r.top + 1);
}

// Draws the look's choices and counts; std::mt19937's output is the same everywhere.
class LookDice {
  public:
    explicit LookDice(std::uint32_t seed) : generator_(seed) {}
    int Count(Band band)
    {
        return band.low +
               static_cast<int>(generator_() % static_cast<std::uint32_t>(band.high - band.low + 1));
    }
    std::size_t Choose(std::size_t options) { return generator_() % options; }
    // A count of one of two bands, the second when it exists and the dice say so.
    int Count(const Band (&bands)[2])
    {
        return Count(bands[1].Exists() && Choose(2) == 1 ? bands[1] : bands[0]);
    }

  private:
    std::mt19937 generator_;
};

class LookBuilder {
  public:
    explicit LookBuilder(std::uint32_t seed) : dice_(seed) {}
    LookDice& dice() { return dice_; }
    void Add(COLORREF colour, Band band, CellArea area, Arrangement arrangement)
    {
        int count = dice_.Count(band);
        // Two paints of one area must both fit into it.
        int& used = area == CellArea::Box ? box_ : strip_;
        count = std::min(count, AreaSize(area) - used);
        used += count;
        paints_.push_back({colour, count, area, arrangement});
    }
    void AddCount(COLORREF colour, int count, CellArea area, Arrangement arrangement)
    {
        (area == CellArea::Box ? box_ : strip_) += count;
        paints_.push_back({colour, count, area, arrangement});
    }
    std::vector<CellPaint> Take() { return std::move(paints_); }

  private:
    LookDice dice_;
    std::vector<CellPaint> paints_;
    int box_ = 0;
    int strip_ = 0;
};

void AddColouredLook(const mainType& cell, LookBuilder& look)
{
    const ColourLooks& c = kColourLooks[cell.colour - 1];
    const bool plain = !cell.locked && !cell.lineBlast && !cell.squareBlast;
    // A plain piece on an underlay may be drawn all in the darker shade; then the strip shows
    // nothing, as the shade alone says both.
    if (plain && cell.underlay && c.shade.band.Exists() && look.dice().Choose(2) == 0) {
        look.Add(c.shade.colour, c.shade.band, CellArea::Box, Arrangement::Disc);
        return;
    }
    if (cell.locked) {
        look.Add(c.colour, c.locked, CellArea::Box, Arrangement::Disc);
        look.Add(kLockBars.colour, kLockBars.band, CellArea::Strip, Arrangement::Bars);
    } else if (cell.lineBlast && cell.blastsRow) {
        look.AddCount(c.colour, look.dice().Count(c.rowBlast), CellArea::Box, Arrangement::Disc);
        look.Add(kWhite, kLineWhite, CellArea::Box, Arrangement::RowStripes);
    } else if (cell.lineBlast) {
        if (c.ownColumn.band.Exists())
            look.Add(c.ownColumn.colour, c.ownColumn.band, CellArea::Box, Arrangement::Disc);
        else
            look.AddCount(c.colour, look.dice().Count(c.columnBlast), CellArea::Box, Arrangement::Disc);
        look.Add(kWhite, kLineWhite, CellArea::Box, Arrangement::ColumnStripes);
    } else if (cell.squareBlast) {
        look.Add(c.square.colour, c.square.band, CellArea::Box, Arrangement::Square);
    } else if (c.whitePiece.Exists() && look.dice().Choose(3) == 0) {
        look.Add(kWhite, kWhitePiece, CellArea::Box, Arrangement::Disc);
        look.Add(c.colour, c.whitePiece, CellArea::Box, Arrangement::Disc); // a ring round it
    } else {
        look.Add(c.colour, c.plain, CellArea::Box, Arrangement::Disc);
    }
    if (cell.underlay) {
        const ColouredPaint& rim = kUnderlayRims[look.dice().Choose(kUnderlayRims.size())];
        look.Add(rim.colour, rim.band, CellArea::Strip, Arrangement::RowsFromBottom);
    }
}

void AddColourlessLook(const mainType& cell, LookBuilder& look)
{
    if (cell.colourBlast) {
        look.Add(kColourBlast.colour, kColourBlast.band, CellArea::Box, Arrangement::Disc);
        return;
    }
    if (cell.sinker) {
        const ColouredPaint& sinker = kSinkers[look.dice().Choose(kSinkers.size())];
        look.Add(sinker.colour, sinker.band, CellArea::Box, Arrangement::Disc);
    }
    if (cell.fixedObstacle) {
        const ColouredPaint& block = kFixedObstacles[look.dice().Choose(kFixedObstacles.size())];
        look.Add(block.colour, block.band, CellArea::Box, Arrangement::Square);
    }
    if (cell.movableObstacle) {
        look.Add(kMovableBody.colour, kMovableBody.band, CellArea::Box, Arrangement::Disc);
        look.Add(kMovableShine.colour, kMovableShine.band, CellArea::Box, Arrangement::Disc);
    }
}

std::vector<POINT> OrderOf(CellArea area, Arrangement arrangement)
{
    const RECT r = area == CellArea::Box ? practice_layout::kCellBox : practice_layout::kCellStrip;
    std::vector<POINT> points;
    for (LONG y = r.top; y <= r.bottom; ++y)
        for (LONG x = r.left; x <= r.right; ++x)
            points.push_back({x, y});
    auto distance = [](POINT p) { return p.x * p.x + p.y * p.y; };
    auto stripe = [](LONG v) { return (v + 12) / 2 % 2 == 0 ? 0 : 1; };
    auto key = [&](POINT p) -> std::pair<long, long> {
        switch (arrangement) {
        case Arrangement::RowStripes:
            return {stripe(p.y), distance(p)};
        case Arrangement::ColumnStripes:
            return {stripe(p.x), distance(p)};
        case Arrangement::Square:
            return {std::max(std::abs(p.x), std::abs(p.y)), distance(p)};
        case Arrangement::Bars:
            return {(p.y - r.top) % 6 < 2 ? 0 : 1, 0};
        case Arrangement::RowsFromBottom:
            return {-p.y, 0};
        case Arrangement::Disc:
            break;
        }
        return {distance(p), 0};
    };
    std::stable_sort(points.begin(), points.end(), [&](POINT a, POINT b) { return key(a) < key(b); });
    return points;
}

} // namespace

mainType ShownCell(const mainType& cell)
{
    mainType shown = cell;
    shown.marked = 0;
    if (shown.colour == 0) {
        shown.underlay = 0;
        shown.locked = 0;
    }
    return shown;
}

Board ShownBoard(const Board& board)
{
    Board shown = board;
    for (mainType& cell : shown)
        cell = ShownCell(cell);
    return shown;
}

std::vector<CellPaint> CellLook(const mainType& cell, std::uint32_t seed)
{
    LookBuilder look(seed);
    const mainType shown = ShownCell(cell);
    if (shown.colour >= 1 && shown.colour <= kColourLooks.size())
        AddColouredLook(shown, look);
    else
        AddColourlessLook(shown, look);
    return look.Take();
}

const std::vector<POINT>& ArrangementOrder(CellArea area, Arrangement arrangement)
{
    static std::map<std::pair<CellArea, Arrangement>, std::vector<POINT>> orders;
    auto found = orders.find({area, arrangement});
    if (found == orders.end())
        found = orders.emplace(std::pair{area, arrangement}, OrderOf(area, arrangement)).first;
    return found->second;
}

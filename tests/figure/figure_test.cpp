// figure_test.cpp: the compiled picture store: every picture at its size, in
// the 16 colours, masks matching their sprites, frames as the game uses them,
// and the loader's answer to a missing or wrongly sized picture.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <set>

#include "shared/figure.h"
#include "shared/ui/figure_loader.h"
#include "shared/ui/program_icons.h"
#include "shared/ui/surface_image.h"
#include "track_colours.h"

namespace qarn {
namespace {

constexpr uint32_t kBlack = 0xFF000000u, kWhite = 0xFFFFFFFFu, kYellow = 0xFFFFFF00u,
                   kOlive = 0xFF808000u, kMaroon = 0xFF800000u;

// The store, loaded once for all tests.
Figure& Store() {
    static std::unique_ptr<Figure> f = [] {
        auto fig = std::make_unique<Figure>();
        const std::string error = LoadFigure(*fig);
        EXPECT_EQ(error, "");
        return fig;
    }();
    return *f;
}

// Frame f (of width w) of a strip, as a surface of its own.
Surface Frame(const Surface& strip, int w, int f) {
    Surface out(w, strip.Height());
    BitBlt(out, 0, 0, w, strip.Height(), &strip, w * f, 0, SRCCOPY);
    return out;
}

bool IsBlack(uint32_t p) { return (p & 0xFFFFFFu) == 0; }

TEST(FigureStore, LoadsEveryPictureAtItsSize) {
    Figure& f = Store();
    for (const FigureSlot& s : FigureSlots(f)) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.pic->Width(), s.width);
        EXPECT_EQ(s.pic->Height(), s.height);
        EXPECT_EQ(s.width % s.frameWidth, 0);
    }
    EXPECT_TRUE(f.CellPic[0].Empty());  // CellPic(0) holds no picture
}

// Frame counts of the cell pictures: 1 for 5, 10, 24, 33, 42; 2 for 8, 15,
// 16, 19, 22, 38; 4 for the others.
TEST(FigureStore, CellPicturesHaveTheirFrameCounts) {
    const std::set<int> one = {5, 10, 24, 33, 42}, two = {8, 15, 16, 19, 22, 38};
    for (int i = 1; i <= kCellPicCount; ++i) {
        const int frames = one.count(i) ? 1 : two.count(i) ? 2 : 4;
        EXPECT_EQ(Store().CellPic[i].Width(), 81 * frames) << "CellPic(" << i << ")";
        EXPECT_EQ(Store().CellPic[i].Height(), 81) << "CellPic(" << i << ")";
    }
}

TEST(FigureStore, EveryPixelIsOneOfTheSixteenColours) {
    for (const FigureSlot& s : FigureSlots(Store())) {
        int bad = 0;
        for (int y = 0; y < s.pic->Height(); ++y)
            for (int x = 0; x < s.pic->Width(); ++x) bad += !IsFigureColour(s.pic->Pixel(x, y));
        EXPECT_EQ(bad, 0) << s.name;
    }
}

// A mask is white exactly where its sprite is black and black elsewhere; the
// sprite is drawn with SRCINVERT after the mask, so black is its transparent
// colour and no opaque pixel may be black. Every frame shows something.
TEST(FigureStore, MasksAreMadeFromTheirSprites) {
    Figure& f = Store();
    const std::vector<std::pair<const Surface*, int>> frameWidths = {
        {&f.VehiPic, 21}, {&f.RockPic, 21}, {&f.CrashPic, 31}, {&f.PlanePic, 41},
        {&f.BombPic, 31}, {&f.FallPic, 40}, {&f.DemoPic, 81}};
    for (const SpritePair& p : SpritePairs(f)) {
        ASSERT_EQ(p.sprite->Width(), p.mask->Width());
        int wrong = 0;
        for (int y = 0; y < p.sprite->Height(); ++y)
            for (int x = 0; x < p.sprite->Width(); ++x) {
                const uint32_t m = p.mask->Pixel(x, y) | kOpaque;
                wrong += (m != kWhite && m != kBlack) || (m == kWhite) != IsBlack(p.sprite->Pixel(x, y));
            }
        EXPECT_EQ(wrong, 0);
    }
    for (auto [strip, w] : frameWidths)
        for (int k = 0; k < strip->Width() / w; ++k) {
            const Surface frame = Frame(*strip, w, k);
            int opaque = 0;
            for (int y = 0; y < frame.Height(); ++y)
                for (int x = 0; x < w; ++x) opaque += !IsBlack(frame.Pixel(x, y));
            EXPECT_GT(opaque, 8) << "frame " << k << " of a " << w << "-pixel strip";
        }
}

// One mask serves every marsh frame: the disc, which each frame fills exactly.
TEST(FigureStore, MarshFramesShareTheDiscMask) {
    Figure& f = Store();
    const Surface& m = f.MmaskPic;
    EXPECT_EQ(m.Pixel(10, 10) | kOpaque, kBlack);
    for (auto [x, y] : {std::pair{0, 0}, {20, 0}, {0, 20}, {20, 20}}) EXPECT_EQ(m.Pixel(x, y) | kOpaque, kWhite);
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 21; ++x) {
            // A disc looks the same turned a quarter and mirrored.
            ASSERT_EQ(m.Pixel(x, y), m.Pixel(20 - y, x)) << x << "," << y;
            ASSERT_EQ(m.Pixel(x, y), m.Pixel(20 - x, y)) << x << "," << y;
            for (int k = 0; k < 8; ++k)
                ASSERT_EQ(IsBlack(f.MarshPic.Pixel(21 * k + x, y)), (m.Pixel(x, y) | kOpaque) == kWhite)
                    << "frame " << k << " at " << x << "," << y;
        }
}

TEST(FigureStore, RepeatedFramesDrawAlike) {
    Figure& f = Store();
    for (int k = 3; k <= 6; ++k) EXPECT_EQ(Frame(f.WarpPic, 23, k + 4), Frame(f.WarpPic, 23, k)) << k;
    EXPECT_EQ(Frame(f.MarshPic, 21, 4), Frame(f.MarshPic, 21, 0));
}

// Tunnel covers: olive with 3-pixel dark red bars on the listed sides
// (bit 0 east, 1 south, 2 west, 3 north).
TEST(FigureStore, TunnelCoversCarryBarsOnTheirSides) {
    constexpr int kBars[11] = {0xF, 0x5, 0xA, 0x1, 0x2, 0x4, 0x8, 0x1, 0x2, 0x4, 0x8};
    for (int k = 0; k < 11; ++k) {
        const Surface c = Frame(Store().WarpPic, 23, k);
        EXPECT_EQ(c.Pixel(11, 11) | kOpaque, kOlive) << k;
        // The middle of each side, three pixels deep.
        const int at[4][2] = {{21, 11}, {11, 21}, {1, 11}, {11, 1}};
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ((c.Pixel(at[s][0], at[s][1]) | kOpaque) == kMaroon, (kBars[k] >> s & 1) != 0)
                << "frame " << k << " side " << s;
    }
}

// Light spots: a white disc filling the square, black outside it.
TEST(FigureStore, LightSpotsAreDiscsFillingTheirSquares) {
    for (const Surface& s : Store().SpotPic) {
        const int n = s.Width(), c = n / 2;
        EXPECT_EQ(s.Pixel(c, c) | kOpaque, kWhite);
        for (auto [x, y] : {std::pair{0, c}, {n - 1, c}, {c, 0}, {c, n - 1}}) EXPECT_EQ(s.Pixel(x, y) | kOpaque, kWhite);
        for (auto [x, y] : {std::pair{0, 0}, {n - 1, 0}, {0, n - 1}, {n - 1, n - 1}}) EXPECT_EQ(s.Pixel(x, y) | kOpaque, kBlack);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const uint32_t p = s.Pixel(x, y) | kOpaque;
                ASSERT_TRUE(p == kWhite || p == kBlack);
                ASSERT_EQ(p, s.Pixel(n - 1 - y, x) | kOpaque) << n << ": " << x << "," << y;
            }
    }
}

// Seven-segment digits: yellow on black, 11 blank, the lit segments of 8
// holding those of every other glyph.
TEST(FigureStore, CounterGlyphsAreSegmentsOfTheEight) {
    const Surface& d = Store().DigitPic;
    for (int g = 0; g < 12; ++g) {
        int lit = 0;
        for (int y = 0; y < 27; ++y)
            for (int x = 0; x < 18; ++x) {
                const uint32_t p = d.Pixel(18 * g + x, y) | kOpaque;
                ASSERT_TRUE(p == kYellow || p == kBlack);
                if (p == kYellow) {
                    ++lit;
                    EXPECT_EQ(d.Pixel(18 * 8 + x, y) | kOpaque, kYellow) << "glyph " << g;
                }
            }
        EXPECT_EQ(lit == 0, g == 11) << "glyph " << g;
    }
}

// Banners are olive squares of 81, two whole letters to a square: every
// square's frame is the same and unbroken, no letter comes near it, and each
// square has letters left and right of its middle column, none on it.
TEST(FigureStore, BannerLettersStandTwoToASquare) {
    constexpr int kSquare = 81, kFrame = 3, kClear = 4, kMiddle = 40;
    const Surface& model = Store().MsgText[0];
    for (int i = 0; i < 5; ++i) {
        const Surface& banner = Store().MsgText[i];
        for (int s = 0; s < banner.Width() / kSquare; ++s) {
            int frameChanged = 0, nearFrame = 0, left = 0, middle = 0, right = 0;
            for (int y = 0; y < kSquare; ++y)
                for (int x = 0; x < kSquare; ++x) {
                    const uint32_t p = banner.Pixel(kSquare * s + x, y) | kOpaque;
                    const int edge = std::min({x, y, kSquare - 1 - x, kSquare - 1 - y});
                    if (edge < kFrame) {
                        frameChanged += p != (model.Pixel(x, y) | kOpaque);
                    } else if (p == kYellow) {
                        nearFrame += edge < kFrame + kClear;
                        (x < kMiddle ? left : x > kMiddle ? right : middle) += 1;
                    }
                }
            SCOPED_TRACE(::testing::Message() << "MsgText(" << i << ") square " << s);
            EXPECT_EQ(frameChanged, 0);
            EXPECT_EQ(nearFrame, 0);
            EXPECT_GT(left, 0);
            EXPECT_GT(right, 0);
            EXPECT_EQ(middle, 0);
        }
    }
    // The model's frame itself: black seam, olive inside it.
    EXPECT_EQ(model.Pixel(0, 40) | kOpaque, kBlack);
    EXPECT_EQ(model.Pixel(80, 40) | kOpaque, kBlack);
    EXPECT_EQ(model.Pixel(40, 8) | kOpaque, kOlive);
}

// The side pieces' tracks lie under the side-track dots the vehicle runs on:
// the opening track up x = 20 from the start tunnel and through a right turn
// east, the closing track west and through a right turn north into the goal
// tunnel (piece coordinates; the curve template runs 8 dots straight, 12 on
// the diagonal, 8 straight). Dots under a tunnel cover (23 x 23 at (10, 108)
// and (10, 30)) are hidden there in the game. The tracks meet the board in
// the band of rows 37..43 of the first box row and 118..124 of the piece's
// second row.
TEST(FigureStore, SideTracksRunWhereTheVehicleRuns) {
    auto cx = [](int j) { return j <= 8 ? 20 : 28 - j; };
    auto cy = [](int j) { return j <= 20 ? j : 20; };
    const Surface& start = Store().SidePic[0];
    const Surface& goal = Store().SidePic[1];
    for (int k = 0; k <= 88; ++k) {
        const int ox = k <= 59 ? 20 : 40 - cx(k - 60), oy = k <= 59 ? 120 - k : 60 - cy(k - 60);
        if (!(ox >= 10 && ox <= 32 && oy >= 108 && oy <= 130)) {
            EXPECT_TRUE(test::OnTrack(start.Pixel(ox, oy))) << "opening dot " << k;
        }
        const int gx = k <= 28 ? 40 - cy(k) : 20, gy = k <= 28 ? 101 + cx(k) : 100 - (k - 29);
        if (!(gx >= 10 && gx <= 32 && gy >= 30 && gy <= 52)) {
            EXPECT_TRUE(test::OnTrack(goal.Pixel(gx, gy))) << "closing dot " << k;
        }
    }
    for (int y = 37; y <= 43; ++y) EXPECT_TRUE(test::OnTrack(start.Pixel(40, y))) << y;
    for (int y = 118; y <= 124; ++y) EXPECT_TRUE(test::OnTrack(goal.Pixel(40, y))) << y;
    for (int y : {36, 44}) EXPECT_FALSE(test::OnTrack(start.Pixel(40, y)));
    for (int y : {117, 125}) EXPECT_FALSE(test::OnTrack(goal.Pixel(40, y)));
    // The tunnel covers sit where the game draws them again.
    EXPECT_EQ(start.Pixel(11, 108) | kOpaque, kMaroon);
    EXPECT_EQ(goal.Pixel(11, 52) | kOpaque, kMaroon);
}

TEST(FigureStore, ProgramIconsHaveTheirSizes) {
    // Pixmaps need the application object (offscreen in the tests).
    static int argc = 1;
    static char name[] = "test_figure";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    for (const QIcon& icon : {GameIcon(), EditorIcon()}) {
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.availableSizes().size(), 3);
        EXPECT_EQ(icon.pixmap(QSize(32, 32)).toImage().width(), 32);
    }
}

// A folder holding the whole store as PNG files, to spoil one picture in.
class SpoiltStore : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        for (const FigureSlot& s : FigureSlots(Store()))
            ASSERT_TRUE(ImageOf(*s.pic).save(Path(s.file), "png"));
    }
    QString Path(const std::string& stem) const {
        return dir.path() + "/" + QString::fromStdString(stem) + ".png";
    }
    std::string Load() {
        auto f = std::make_unique<Figure>();
        return LoadFigureFrom(*f, dir.path().toStdString());
    }
    QTemporaryDir dir;
};

TEST_F(SpoiltStore, AWholeStoreLoads) { EXPECT_EQ(Load(), ""); }

TEST_F(SpoiltStore, AMissingPictureIsNamed) {
    ASSERT_TRUE(QFile::remove(Path("CellPic07")));
    EXPECT_NE(Load().find("CellPic(7)"), std::string::npos);
}

TEST_F(SpoiltStore, APictureOfTheWrongSizeIsNamed) {
    ASSERT_TRUE(QImage(81, 81, QImage::Format_RGB32).save(Path("VehiPic"), "png"));
    const std::string error = Load();
    EXPECT_NE(error.find("VehiPic"), std::string::npos);
    EXPECT_NE(error.find("81"), std::string::npos);
}

TEST_F(SpoiltStore, AnUnreadablePictureIsNamed) {
    QFile file(Path("SpotPic2"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("\x89PNG\r\n\x1a\n this is no picture");
    file.close();
    EXPECT_NE(Load().find("SpotPic(2)"), std::string::npos);
}

}  // namespace
}  // namespace qarn

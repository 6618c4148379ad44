// records.cpp: byte images of the three records and the record-file operations.
#include "shared/records.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/numbers.h"
#include "platform/open_file.h"
#include "platform/progdir.h"
#include "platform/sjis.h"

namespace qarn {

namespace {

// Little-endian fields, written byte by byte so the host's layout never matters.
void Put16(uint8_t* p, int16_t v) {
    const auto u = static_cast<uint16_t>(v);
    p[0] = static_cast<uint8_t>(u & 0xFF);
    p[1] = static_cast<uint8_t>(u >> 8);
}
void Put32(uint8_t* p, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>((u >> (8 * i)) & 0xFF);
}
int16_t Get16(const uint8_t* p) {
    return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}
int32_t Get32(const uint8_t* p) {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(p[i]) << (8 * i);
    return static_cast<int32_t>(u);
}
void PutMagic(uint8_t* p, const std::array<char, 4>& hdr) { std::memcpy(p, hdr.data(), 4); }
void GetMagic(const uint8_t* p, std::array<char, 4>& hdr) { std::memcpy(hdr.data(), p, 4); }

constexpr int kCellPathTypeAt = 8;   // PathType(side, alt) at 8 + 2 * (side + 4 * alt)
constexpr int kPathDotAt = 22;       // Dot(k) at 22 + 4k
constexpr int kGameBoxAt = 6;        // Box(x, y) at 6 + 8 * (x + 18y)
constexpr int kGameTitleAt = 1878;

constexpr int PathTypeOffset(int side, int alt) { return kCellPathTypeAt + 2 * (side + 4 * alt); }
constexpr int BoxOffset(int x, int y) { return kGameBoxAt + 8 * (x + kBoardCols * y); }

static_assert(PathTypeOffset(3, 3) + 2 == kCellRecLen);
static_assert(kPathDotAt + 4 * kMaxDots == kPathRecLen);
static_assert(BoxOffset(kBoardCols - 1, kBoardRows - 1) + 8 == kGameTitleAt);
static_assert(kGameTitleAt + kTitleLen == kGameRecLen);

// Records in a file: length / record length, rounded to the nearest integer
// with halves to even, clamped to the 16-bit count.
int16_t RoundedCount(long long length, int recLen) {
    long long q = length / recLen;
    const long long twiceRest = 2 * (length % recLen);
    if (twiceRest > recLen || (twiceRest == recLen && (q & 1) != 0)) ++q;
    return static_cast<int16_t>(q > INT16_MAX ? INT16_MAX : q);
}

}  // namespace

std::array<uint8_t, kCellRecLen> EncodeCell(const CellRec& rec) {
    std::array<uint8_t, kCellRecLen> b{};
    PutMagic(&b[0], rec.CellHdr);
    Put16(&b[4], rec.CellId);
    Put16(&b[6], rec.Cellattr);
    for (int side = 0; side < 4; ++side)
        for (int alt = 0; alt < 4; ++alt) Put16(&b[PathTypeOffset(side, alt)], rec.PathType[side][alt]);
    return b;
}

void DecodeCell(const uint8_t* b, CellRec& rec) {
    GetMagic(&b[0], rec.CellHdr);
    rec.CellId = Get16(&b[4]);
    rec.Cellattr = Get16(&b[6]);
    for (int side = 0; side < 4; ++side)
        for (int alt = 0; alt < 4; ++alt) rec.PathType[side][alt] = Get16(&b[PathTypeOffset(side, alt)]);
}

std::array<uint8_t, kPathRecLen> EncodePath(const PathRec& rec) {
    std::array<uint8_t, kPathRecLen> b{};
    PutMagic(&b[0], rec.PathHdr);
    Put16(&b[4], rec.PathId);
    Put16(&b[6], rec.PathDir);
    Put16(&b[8], rec.PathLen);
    Put16(&b[10], rec.PathMid);
    std::memcpy(&b[12], rec.PathAux.data(), rec.PathAux.size());
    for (int k = 0; k < kMaxDots; ++k) {
        uint8_t* d = &b[kPathDotAt + 4 * k];
        d[0] = rec.Dot[k].Xx;
        d[1] = rec.Dot[k].Yy;
        d[2] = rec.Dot[k].Angle;
        d[3] = rec.Dot[k].Flag;
    }
    return b;
}

void DecodePath(const uint8_t* b, PathRec& rec) {
    GetMagic(&b[0], rec.PathHdr);
    rec.PathId = Get16(&b[4]);
    rec.PathDir = Get16(&b[6]);
    rec.PathLen = Get16(&b[8]);
    rec.PathMid = Get16(&b[10]);
    std::memcpy(rec.PathAux.data(), &b[12], rec.PathAux.size());
    for (int k = 0; k < kMaxDots; ++k) {
        const uint8_t* d = &b[kPathDotAt + 4 * k];
        rec.Dot[k] = DotRec{d[0], d[1], d[2], d[3]};
    }
}

std::array<uint8_t, kGameRecLen> EncodeGame(const GameRec& rec) {
    std::array<uint8_t, kGameRecLen> b{};
    PutMagic(&b[0], rec.GameHdr);
    Put16(&b[4], rec.GameId);
    for (int x = 0; x < kBoardCols; ++x)
        for (int y = 0; y < kBoardRows; ++y) {
            uint8_t* p = &b[BoxOffset(x, y)];
            Put16(p, rec.Box[x][y].Cell);
            Put16(p + 2, rec.Box[x][y].Rot);
            Put32(p + 4, rec.Box[x][y].BoxAttr);
        }
    // The title is Shift-JIS in the file: exactly 40 bytes, blank-padded.
    const std::string sjis = Utf8ToSjis(rec.GameTitle, kTitleLen);
    std::memcpy(&b[kGameTitleAt], sjis.data(), std::min<size_t>(sjis.size(), kTitleLen));
    for (size_t i = sjis.size(); i < kTitleLen; ++i) b[kGameTitleAt + i] = ' ';
    return b;
}

void DecodeGame(const uint8_t* b, GameRec& rec) {
    GetMagic(&b[0], rec.GameHdr);
    rec.GameId = Get16(&b[4]);
    for (int x = 0; x < kBoardCols; ++x)
        for (int y = 0; y < kBoardRows; ++y) {
            const uint8_t* p = &b[BoxOffset(x, y)];
            rec.Box[x][y] = BoxRec{Get16(p), Get16(p + 2), Get32(p + 4)};
        }
    rec.GameTitle =
        SjisToUtf8(std::string_view(reinterpret_cast<const char*>(&b[kGameTitleAt]), kTitleLen));
}

bool HasMagic(const std::array<char, 4>& hdr, const char* magic) {
    return std::memcmp(hdr.data(), magic, 4) == 0;
}

void SetMagic(std::array<char, 4>& hdr, const char* magic) { std::memcpy(hdr.data(), magic, 4); }

// ---- the open files ----

namespace {
constexpr const char* kOpenWord = "オープンエラー";
constexpr const char* kReadWord = "読み込みエラー";
constexpr const char* kWriteWord = "書き込みエラー";
constexpr const char* kCloseWord = "クローズエラー";
}  // namespace

RecordFiles::RecordFiles(Host& host, std::filesystem::path programFolder, std::string caption)
    : host_(host), folder_(std::move(programFolder)), caption_(std::move(caption)) {
    cell_.word = "セルファイル";
    path_.word = "パスファイル";
    game_.word = "ゲームファイル";
}

// A program that ends on a file error closes nothing itself; whatever is still
// open when this object goes away is released quietly.
RecordFiles::~RecordFiles() {
    for (File* f : {&cell_, &path_, &game_})
        if (f->fp != nullptr) std::fclose(f->fp);
}

void RecordFiles::Fail(const File& f, const char* operation) {
    const std::string text = std::string(f.word) + " " + operation;
    host_.MessageBox(text, MsgIcon::Critical, MsgButtons::Ok, caption_);
    host_.ExitProcess(1);
    std::abort();  // not reached: ExitProcess never returns
}

int16_t RecordFiles::Open(File& f, const std::filesystem::path& file, int16_t flag, int recLen) {
    Close(f);  // a file switched without closing first is not leaked
    // Read only, the file must be there; either way only a regular file
    // counts, reached through links as its writing reaches it.
    f.fp = flag == 0 ? OpenForReading(file) : OpenOrMakeFile(file, "r+b");
    if (f.fp == nullptr) Fail(f, kOpenWord);
    if (std::fseek(f.fp, 0, SEEK_END) != 0) Fail(f, kOpenWord);
    const long length = std::ftell(f.fp);
    if (length < 0) Fail(f, kOpenWord);
    return RoundedCount(length, recLen);
}

void RecordFiles::Close(File& f) {
    if (f.fp == nullptr) return;
    std::FILE* fp = std::exchange(f.fp, nullptr);
    if (std::fclose(fp) != 0) Fail(f, kCloseWord);
}

// Steps 1 and 2 of every read: clears the missing flag, or sets it and returns
// false when n is past the count, leaving the caller's record as it was.
// Otherwise reads record n into bytes. The count is rounded, so the last
// record may be only partly in the file: what is there is read and the rest
// reads as zeros.
bool RecordFiles::ReadRecord(File& f, int16_t n, int16_t count, int16_t& missing, uint8_t* bytes,
                             int recLen) {
    missing = 0;
    if (n > count) {
        missing = -1;
        return false;
    }
    if (n < 1 || f.fp == nullptr) Fail(f, kReadWord);
    std::memset(bytes, 0, static_cast<size_t>(recLen));
    if (std::fseek(f.fp, static_cast<long>(n - 1) * recLen, SEEK_SET) != 0) Fail(f, kReadWord);
    std::fread(bytes, 1, static_cast<size_t>(recLen), f.fp);
    if (std::ferror(f.fp)) Fail(f, kReadWord);
    return true;
}

// Writes record n, clears the missing flag and raises the count to n. The
// flush makes a full disk show up here, not at the close.
void RecordFiles::WriteRecord(File& f, int16_t n, int16_t& count, int16_t& missing,
                              const uint8_t* bytes, int recLen) {
    if (n < 1 || f.fp == nullptr) Fail(f, kWriteWord);
    if (std::fseek(f.fp, static_cast<long>(n - 1) * recLen, SEEK_SET) != 0) Fail(f, kWriteWord);
    if (std::fwrite(bytes, 1, static_cast<size_t>(recLen), f.fp) != static_cast<size_t>(recLen))
        Fail(f, kWriteWord);
    if (std::fflush(f.fp) != 0) Fail(f, kWriteWord);
    missing = 0;
    if (n > count) count = n;
}

void RecordFiles::OpenCellFile(int16_t flag) {
    CellRecCount = Open(cell_, InFolder(folder_, "CELL.DAT"), flag, kCellRecLen);
    CellMissing = 0;
}

void RecordFiles::GetCellRec(int16_t n, CellRec& rec) {
    std::array<uint8_t, kCellRecLen> b;
    if (!ReadRecord(cell_, n, CellRecCount, CellMissing, b.data(), kCellRecLen)) return;
    DecodeCell(b.data(), rec);
    if (!HasMagic(rec.CellHdr, "CeV1")) CellMissing = -1;
}

void RecordFiles::PutCellRec(int16_t n, const CellRec& rec) {
    WriteRecord(cell_, n, CellRecCount, CellMissing, EncodeCell(rec).data(), kCellRecLen);
}

void RecordFiles::CloseCellFile() { Close(cell_); }

void RecordFiles::OpenPathFile(int16_t flag) {
    PathRecCount = Open(path_, InFolder(folder_, "PATH.DAT"), flag, kPathRecLen);
    PathMissing = 0;
}

void RecordFiles::GetPathRec(int16_t n, PathRec& rec) {
    std::array<uint8_t, kPathRecLen> b;
    if (!ReadRecord(path_, n, PathRecCount, PathMissing, b.data(), kPathRecLen)) return;
    DecodePath(b.data(), rec);
    if (!HasMagic(rec.PathHdr, "PaV1")) PathMissing = -1;
}

void RecordFiles::PutPathRec(int16_t n, const PathRec& rec) {
    WriteRecord(path_, n, PathRecCount, PathMissing, EncodePath(rec).data(), kPathRecLen);
}

void RecordFiles::ClosePathFile() { Close(path_); }

void RecordFiles::OpenGameFile(int16_t flag, const std::string& name) {
    const std::filesystem::path file = name.empty() ? InFolder(folder_, "GAME.DAT")
                                                    : std::filesystem::path(name);
    GameRecCount = Open(game_, file, flag, kGameRecLen);
    GameMissing = 0;
}

void RecordFiles::GetGameRec(int16_t n, GameRec& rec) {
    std::array<uint8_t, kGameRecLen> b;
    if (!ReadRecord(game_, n, GameRecCount, GameMissing, b.data(), kGameRecLen)) return;
    DecodeGame(b.data(), rec);
    if (!HasMagic(rec.GameHdr, kGameMagic)) GameMissing = -1;
}

void RecordFiles::PutGameRec(int16_t n, const GameRec& rec) {
    WriteRecord(game_, n, GameRecCount, GameMissing, EncodeGame(rec).data(), kGameRecLen);
}

void RecordFiles::CloseGameFile() { Close(game_); }

int16_t ExitSideOf(int16_t side, const PathRec& path) {
    return static_cast<int16_t>(ModSigned(side + path.PathDir + 4, 4));
}

std::string CellBmpName(int n) {
    std::string digits = std::to_string(n < 0 ? -static_cast<long long>(n) : n);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return "Cell" + std::string(n < 0 ? "-" : "") + digits + ".bmp";
}

}  // namespace qarn

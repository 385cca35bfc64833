/*
 * Encodes a Replay as one byte string and decodes it again. Serialize writes the magic text,
 * version, starting state, runs and checkpoints in a fixed order, then a checksum over all of it;
 * Parse checks size, magic, version and checksum first and then reads the fields in that same
 * order, so the two must change together. Input is stored as runs of equal passes, and each run
 * holds just the field groups that differ from the run before, which means a frame can be decoded
 * only after its predecessors. Changed decides both when passes merge and which groups are
 * written.
 */
#include "platform/Replay.h"

#include "engine/StableHash.h"

#include <cmath>
#include <cstring>

namespace Frame
{

namespace
{
const char Magic[] = "DUSKFOLD-REPLAY\n";
// Leaves out the string's terminating zero, so 16 bytes are written and compared.
constexpr size_t MagicSize = sizeof Magic - 1;
constexpr size_t ChecksumSize = 8;
// Longest text Reader accepts, in bytes. A key-change list can reach exactly 256, one byte per
// code, so a lower limit would refuse a frame that toggles every key.
constexpr size_t MaxText = 256;
constexpr size_t MaxSettings = 64;

// The parts of a frame a run stores when they differ from the frame before.
enum FieldBit : uint8_t
{
    KeysField = 1,
    ButtonsField = 2,
    PointerField = 4,
    PadField = 8,
    FocusField = 16,
    AllFields = 31,
};

// Appends values to `bytes`, low byte first whatever the host's byte order, so 0x1234 is stored as
// 34 12.
class Writer
{
public:
    void U8(uint8_t value) { bytes.push_back(char(value)); }
    void U16(uint16_t value) { Fixed(value, 2); }
    void U32(uint32_t value) { Fixed(value, 4); }
    void U64(uint64_t value) { Fixed(value, 8); }
    // Copies the bits rather than converting the number, so the value read back is identical to
    // the last bit.
    void F32(float value)
    {
        uint32_t bits;
        std::memcpy(&bits, &value, 4);
        U32(bits);
    }
    void F64(double value)
    {
        uint64_t bits;
        std::memcpy(&bits, &value, 8);
        U64(bits);
    }
    // Stores seven bits a byte, lowest first, with the top bit set while more follow. 300 becomes
    // AC 02: its low seven bits are 2C, marked with 80, and 300 >> 7 leaves 2.
    void Varint(uint64_t value)
    {
        while (value >= 0x80)
        {
            U8(uint8_t(value | 0x80));
            value >>= 7;
        }
        U8(uint8_t(value));
    }
    // The length goes first, so the text may hold zero bytes; key code lists rely on that.
    void Text(const std::string& text)
    {
        Varint(text.size());
        bytes += text;
    }

    std::string bytes;

private:
    void Fixed(uint64_t value, int size)
    {
        for (int i = 0; i < size; ++i)
            U8(uint8_t(value >> (8 * i)));
    }
};

// Reads until the first fault, then only reports it: callers check `failed` once at the end.
class Reader
{
public:
    // Keeps a reference to `data`, which must outlive the reader. `begin` must not exceed `end`:
    // the remaining length is computed unsigned and would wrap round.
    Reader(const std::string& data, size_t begin, size_t end) : bytes(data), at(begin), stop(end) {}

    uint8_t U8() { return uint8_t(Fixed(1)); }
    uint16_t U16() { return uint16_t(Fixed(2)); }
    uint32_t U32() { return uint32_t(Fixed(4)); }
    uint64_t U64() { return Fixed(8); }
    float F32()
    {
        uint32_t bits = U32();
        float value;
        std::memcpy(&value, &bits, 4);
        return value;
    }
    double F64()
    {
        uint64_t bits = U64();
        double value;
        std::memcpy(&value, &bits, 8);
        return value;
    }
    // Undoes Writer::Varint: AC 02 gives 2C + (2 << 7) = 300. A value above `limit`, or ten bytes
    // without an end, fails with `what`; a failed read yields 0, so a caller's count loop does not
    // start.
    uint64_t Varint(uint64_t limit, const char* what)
    {
        uint64_t value = 0;
        for (int shift = 0; shift < 64; shift += 7)
        {
            uint8_t byte = U8();
            if (failed)
                return 0;
            value |= uint64_t(byte & 0x7F) << shift;
            if (!(byte & 0x80))
                return value <= limit ? value : (Fail(what), 0);
        }
        return Fail(what), 0;
    }
    std::string Text(const char* what)
    {
        size_t size = size_t(Varint(MaxText, what));
        // Compares with the bytes left instead of adding to `at`, so a large length cannot
        // overflow the test.
        if (failed || stop - at < size)
            return Fail("truncated"), std::string();
        std::string text = bytes.substr(at, size);
        at += size;
        return text;
    }
    void Fail(const char* why)
    {
        // Keeps the first reason. Reads after a fault return zeros, which could trip later checks
        // and hide the real cause.
        if (!failed)
            reason = why;
        failed = true;
    }
    bool AtEnd() const { return at == stop; }

    bool failed = false;
    std::string reason;

private:
    uint64_t Fixed(int size)
    {
        // A read that does not fit takes nothing: `at` stays put and the result is 0.
        if (failed || stop - at < size_t(size))
            return Fail("truncated"), 0;
        uint64_t value = 0;
        for (int i = 0; i < size; ++i)
            value |= uint64_t(uint8_t(bytes[at + i])) << (8 * i);
        at += size;
        return value;
    }

    const std::string& bytes;
    size_t at;
    size_t stop;
};

// Returns the groups in which two frames differ, 0 when they count as equal. Equality and the
// stored mask both come from here, so a field added to ReplayFrame must be compared here or its
// changes are lost when passes merge.
uint8_t Changed(const ReplayFrame& a, const ReplayFrame& b)
{
    uint8_t mask = 0;
    if (std::memcmp(a.keys, b.keys, sizeof a.keys) != 0)
        mask |= KeysField;
    if (a.mouseButtons != b.mouseButtons)
        mask |= ButtonsField;
    // Compares bits, not numbers: 0.0 and -0.0 count as different, and a NaN equals an identical
    // NaN.
    if (std::memcmp(&a.mouseX, &b.mouseX, 4) != 0 || std::memcmp(&a.mouseY, &b.mouseY, 4) != 0)
        mask |= PointerField;
    const PadState& p = a.pad;
    const PadState& q = b.pad;
    if (a.padConnected != b.padConnected || p.buttons != q.buttons ||
        p.leftTrigger != q.leftTrigger || p.rightTrigger != q.rightTrigger ||
        p.thumbLX != q.thumbLX || p.thumbLY != q.thumbLY || p.thumbRX != q.thumbRX ||
        p.thumbRY != q.thumbRY)
        mask |= PadField;
    if (a.focus != b.focus)
        mask |= FocusField;
    return mask;
}

// Writes the fields in `mask` of `frame`; keys as the codes that changed from `previous`.
void WriteFrame(Writer& out, const ReplayFrame& frame, const ReplayFrame& previous, uint8_t mask)
{
    out.U8(mask);
    if (mask & KeysField)
    {
        std::string codes;
        // Lists codes that went down or up alike. If 30 was held before and only 57 is held now,
        // the list is 30, 57; ReadFrame flips both.
        for (int code = 0; code < 256; ++code)
            if (frame.KeyDown(code) != previous.KeyDown(code))
                codes.push_back(char(code));
        out.Text(codes);
    }
    if (mask & ButtonsField)
        out.U8(frame.mouseButtons);
    if (mask & PointerField)
    {
        out.F32(frame.mouseX);
        out.F32(frame.mouseY);
    }
    if (mask & PadField)
    {
        out.U8(frame.padConnected);
        out.U16(frame.pad.buttons);
        out.U8(frame.pad.leftTrigger);
        out.U8(frame.pad.rightTrigger);
        // Stick values keep their two's complement bits, so -1 is stored as FF FF and cast back on
        // reading.
        out.U16(uint16_t(frame.pad.thumbLX));
        out.U16(uint16_t(frame.pad.thumbLY));
        out.U16(uint16_t(frame.pad.thumbRX));
        out.U16(uint16_t(frame.pad.thumbRY));
    }
    if (mask & FocusField)
        out.U8(frame.focus);
}

// Starts from a copy of `previous`, so groups missing from the mask carry over. `previous` must be
// the frame the writer compared with, or the key flips give the wrong keys.
ReplayFrame ReadFrame(Reader& in, const ReplayFrame& previous)
{
    ReplayFrame frame = previous;
    const uint8_t mask = in.U8();
    // An unknown bit would bring data of unknown length and put every later read out of step.
    if (mask & ~AllFields)
        in.Fail("unknown input fields");
    if (mask & KeysField)
    {
        std::string codes = in.Text("too many key changes");
        // Each listed code inverts the key's earlier state. The cast keeps codes from 128 up
        // positive where char is signed.
        for (char code : codes)
            frame.SetKey(uint8_t(code), !frame.KeyDown(uint8_t(code)));
    }
    if (mask & ButtonsField)
        frame.mouseButtons = in.U8();
    if (mask & PointerField)
    {
        frame.mouseX = in.F32();
        frame.mouseY = in.F32();
        if (!std::isfinite(frame.mouseX) || !std::isfinite(frame.mouseY))
            in.Fail("pointer position is not a number");
    }
    if (mask & PadField)
    {
        frame.padConnected = in.U8() != 0;
        frame.pad.buttons = in.U16();
        frame.pad.leftTrigger = in.U8();
        frame.pad.rightTrigger = in.U8();
        frame.pad.thumbLX = int16_t(in.U16());
        frame.pad.thumbLY = int16_t(in.U16());
        frame.pad.thumbRX = int16_t(in.U16());
        frame.pad.thumbRY = int16_t(in.U16());
    }
    if (mask & FocusField)
    {
        frame.focus = in.U8();
        // FocusGained is the highest known value, so this test must follow when a focus kind is
        // added.
        if (frame.focus > ReplayFrame::FocusGained)
            in.Fail("unknown focus change");
    }
    return frame;
}

uint64_t Checksum(const std::string& bytes, size_t size)
{
    StableHash hash;
    hash.Bytes(bytes.data(), size);
    return hash.value;
}

bool Finite(float value)
{
    return std::isfinite(value);
}
} // namespace

// Packs eight codes into a byte: code 57 is bit 1 of keys[7]. Codes outside 0 to 255 wrap into the
// array, as they do in KeyDown.
void ReplayFrame::SetKey(int code, bool down)
{
    uint8_t& byte = keys[(code & 0xFF) >> 3];
    const uint8_t bit = uint8_t(1u << (code & 7));
    byte = down ? uint8_t(byte | bit) : uint8_t(byte & ~bit);
}

bool ReplayFrame::operator==(const ReplayFrame& other) const
{
    return Changed(*this, other) == 0;
}

uint32_t Replay::Passes() const
{
    // Sums in 64 bits and then narrows; the total of a parsed replay is at most MaxPasses, so
    // nothing is lost there.
    uint64_t total = 0;
    for (const Run& run : runs)
        total += run.length;
    return uint32_t(total);
}

// Compares with the last run only. Five equal passes and then a different one give runs of 5 and
// 1; the first pass opens a run even when it equals `before`.
void Replay::Add(const ReplayFrame& frame)
{
    if (!runs.empty() && runs.back().frame == frame)
        ++runs.back().length;
    else
        runs.push_back(Run{1, frame});
}

std::string Replay::Serialize() const
{
    Writer out;
    out.bytes.assign(Magic, MagicSize);
    out.U32(FormatVersion);
    out.Text(gameVersion);
    out.U64(contentHash);
    out.U8(uint8_t(level));
    out.U32(seed);
    out.U64(uint64_t(recordedAt));
    out.Varint(settings.size());
    for (const auto& [key, value] : settings)
    {
        out.Text(key);
        out.Text(value);
    }
    out.F32(carry.dt);
    // One bit each: paused is 1, focusPaused 2, padButtonsChanged 4, so paused with changed
    // buttons gives 5. Parse takes them apart with the same masks.
    out.U8(uint8_t(carry.paused | carry.focusPaused << 1 | carry.padButtonsChanged << 2));
    out.F32(carry.pauseCooldown);
    out.F32(carry.bombCooldown);
    out.U16(carry.padPreviousButtons);
    out.U8(carry.menuMode);
    out.U8(carry.menuCurrentMode);
    out.U8(outcome);
    // Shifted by one so that -1, no next state, fits an unsigned byte as 0; Parse subtracts it
    // again.
    out.U8(uint8_t(nextState + 1));
    out.F64(score);
    out.Varint(Passes());
    // Written with every group against an empty frame, which gives the first run a complete base
    // to differ from.
    WriteFrame(out, before, ReplayFrame(), AllFields);
    out.Varint(runs.size());
    const ReplayFrame* previous = &before;
    for (const Run& run : runs)
    {
        out.Varint(run.length);
        WriteFrame(out, run.frame, *previous, Changed(run.frame, *previous));
        previous = &run.frame;
    }
    out.Varint(checkpoints.size());
    for (const ReplayCheckpoint& c : checkpoints)
    {
        out.Varint(c.pass);
        out.U64(c.hash);
        out.Varint(c.objects);
        out.F64(c.score);
        out.F64(c.levelClock);
        out.U64(c.randomHash);
        out.U64(c.positionsHash);
        out.U64(c.bodiesHash);
    }
    // The argument is computed before U64 appends to the buffer, so the checksum covers everything
    // except itself.
    out.U64(Checksum(out.bytes, out.bytes.size()));
    return out.bytes;
}

std::optional<Replay> Replay::Parse(const std::string& bytes, std::string* error)
{
    auto refuse = [error](const std::string& why)
    {
        if (error)
            *error = why;
        return std::nullopt;
    };
    if (bytes.size() > MaxFileBytes)
        return refuse("too large to be a replay");
    if (bytes.size() < MagicSize || bytes.compare(0, MagicSize, Magic) != 0)
        return refuse("not a Duskfold replay");
    {
        // The version is read ahead of the checksum, so a replay in another format is reported as
        // such and not as damaged.
        Reader head(bytes, MagicSize, bytes.size());
        const uint32_t version = head.U32();
        if (head.failed)
            return refuse("truncated");
        if (version != FormatVersion)
            return refuse("replay format " + std::to_string(version) + ", this game reads format " +
                          std::to_string(FormatVersion));
    }
    // The smallest size is 16 + 4 + 8 = 28 bytes. Below that, the checksum would overlap the
    // header or the subtraction that follows would wrap.
    if (bytes.size() < MagicSize + 4 + ChecksumSize)
        return refuse("truncated");
    const size_t body = bytes.size() - ChecksumSize;
    Reader tail(bytes, body, bytes.size());
    if (tail.U64() != Checksum(bytes, body))
        return refuse("damaged or truncated (checksum mismatch)");

    // Stops at `body`, so a damaged count cannot make the reader take checksum bytes for content.
    Reader in(bytes, MagicSize + 4, body);
    Replay replay;
    replay.gameVersion = in.Text("version text too long");
    replay.contentHash = in.U64();
    replay.level = in.U8();
    replay.seed = in.U32();
    replay.recordedAt = int64_t(in.U64());
    const size_t settingCount = size_t(in.Varint(MaxSettings, "too many settings"));
    for (size_t i = 0; i < settingCount && !in.failed; ++i)
    {
        std::string key = in.Text("setting too long");
        std::string value = in.Text("setting too long");
        replay.settings.emplace_back(std::move(key), std::move(value));
    }
    replay.carry.dt = in.F32();
    const uint8_t flags = in.U8();
    replay.carry.paused = flags & 1;
    replay.carry.focusPaused = flags & 2;
    replay.carry.padButtonsChanged = flags & 4;
    replay.carry.pauseCooldown = in.F32();
    replay.carry.bombCooldown = in.F32();
    replay.carry.padPreviousButtons = in.U16();
    replay.carry.menuMode = in.U8();
    replay.carry.menuCurrentMode = in.U8();
    replay.outcome = in.U8();
    replay.nextState = int(in.U8()) - 1;
    replay.score = in.F64();
    const uint64_t passes = in.Varint(MaxPasses, "too many passes");
    replay.before = ReadFrame(in, ReplayFrame());
    // Every run takes at least two bytes, which bounds what a hostile count can make us hold.
    const uint64_t runCount = in.Varint(body / 2, "more runs than the file can hold");
    uint64_t total = 0;
    const ReplayFrame* previous = &replay.before;
    for (uint64_t i = 0; i < runCount && !in.failed; ++i)
    {
        const uint64_t length = in.Varint(MaxPasses, "too many passes");
        // An empty run would alter the base for later runs without covering a pass.
        if (length == 0)
            in.Fail("empty input run");
        total += length;
        // Ends the loop as soon as the runs exceed the announced count, and so bounds the total as
        // well.
        if (total > passes)
            in.Fail("input longer than its pass count");
        replay.runs.push_back(Run{uint32_t(length), ReadFrame(in, *previous)});
        // push_back may move the runs, so the pointer is taken afresh each time. The new run is
        // fully built from the old pointer before the vector grows.
        previous = &replay.runs.back().frame;
    }
    // A checkpoint takes at least 50 bytes: two varints of one byte and six values of eight.
    const uint64_t checkpointCount =
        in.Varint(body / 50, "more checkpoints than the file can hold");
    for (uint64_t i = 0; i < checkpointCount && !in.failed; ++i)
    {
        ReplayCheckpoint c;
        c.pass = uint32_t(in.Varint(MaxPasses, "checkpoint past the end"));
        c.hash = in.U64();
        c.objects = uint32_t(in.Varint(UINT32_MAX, "too many objects"));
        c.score = in.F64();
        c.levelClock = in.F64();
        c.randomHash = in.U64();
        c.positionsHash = in.U64();
        c.bodiesHash = in.U64();
        // Passes must lie between 1 and the total and strictly rise. With 600 passes, 300 then 600
        // is accepted, 300 then 300 is not.
        if (!in.failed &&
            (c.pass == 0 || c.pass > passes ||
             (!replay.checkpoints.empty() && c.pass <= replay.checkpoints.back().pass)))
            in.Fail("checkpoints out of order");
        replay.checkpoints.push_back(c);
    }
    // The single check for all reads above; the range checks below rely on it, since a failed read
    // leaves zeros behind.
    if (in.failed)
        return refuse(in.reason);
    if (!in.AtEnd())
        return refuse("unexpected bytes after the checkpoints");
    // The loop caught a sum that was too long; this catches one too short, such as runs of 300 and
    // 150 for 500 passes.
    if (total != passes)
        return refuse("input shorter than its pass count");
    if (replay.level < 1 || replay.level > 5)
        return refuse("level " + std::to_string(replay.level) + " is not one of the game's levels");
    if (replay.nextState < -1 || replay.nextState > 9 || replay.outcome > Died)
        return refuse("unknown ending");
    // The time step must be above 0 and at most 1, and none of these values may be infinite or
    // NaN.
    if (!Finite(replay.carry.dt) || replay.carry.dt <= 0.0f || replay.carry.dt > 1.0f ||
        !Finite(replay.carry.pauseCooldown) || !Finite(replay.carry.bombCooldown) ||
        !std::isfinite(replay.score))
        return refuse("starting state is not a number");
    if (error)
        error->clear();
    return replay;
}

} // namespace Frame

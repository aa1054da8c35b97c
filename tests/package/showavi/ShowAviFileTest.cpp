/*
 * Checks the committed animation file byte by byte, from its RIFF structure down to single pixels.
 * The suite reads and splits the file once, and the tests then share the resulting chunks without
 * changing them. Header tests read fields at fixed offsets, while the picture tests go through
 * pixel() and bandStart(). The last test compares the whole file with what the generator makes
 * now, so the file and the code cannot drift apart.
 */
#include "RiffReader.h"
#include "ShowAvi.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// A file that cannot be opened gives an empty vector; the size check in the suite's set-up turns
// that into a readable message.
std::vector<std::uint8_t> readFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

constexpr std::uint32_t Stride = 292;  // 145 pixels * 2 bytes, padded to 4
// 292 * 5 = 1460 bytes for the five rows.
constexpr std::uint32_t FrameBytes = Stride * 5;

// The committed file the package embeds, split into the chunks every player looks for.
class ShowAviFile : public testing::Test {
 protected:
  // The order matters: each chunk is found inside one located before it, root first, then the
  // lists, then their headers. The counts are asserted before indexing, so a file with a different
  // structure stops here instead of reading past a vector's end.
  static void SetUpTestSuite() {
    riff = new RiffReader(readFile(SHOWAVI_FILE));
    ASSERT_GE(riff->bytes().size(), 12u) << SHOWAVI_FILE << " missing or empty";
    root = riff->chunkAt(0);
    const auto top = riff->children(root);
    ASSERT_EQ(top.size(), 3u);
    hdrl = top[0];
    movi = top[1];
    idx1 = top[2];
    const auto inHdrl = riff->children(hdrl);
    ASSERT_EQ(inHdrl.size(), 2u);
    avih = inHdrl[0];
    strl = inHdrl[1];
    const auto inStrl = riff->children(strl);
    ASSERT_EQ(inStrl.size(), 2u);
    strh = inStrl[0];
    strf = inStrl[1];
  }
  static void TearDownTestSuite() {
    delete riff;
    riff = nullptr;
  }

  // Pixel (x, y) of a frame, y counted from the top, as stored in the movi chunk.
  static std::uint16_t pixel(int frame, int x, int y) {
    const auto frames = riff->children(movi);
    // Rows are stored bottom-up, so y = 0 is the last of the five, at 4 * 292 = 1168 bytes into
    // the frame, and y = 4 is the first. A frame number out of range makes at() throw.
    const std::size_t row = frames.at(std::size_t(frame)).data + std::size_t(4 - y) * Stride;
    return riff->u16(row + std::size_t(x) * 2);
  }

  // Finds the leftmost blue pixel on the middle row, or -1 when the row has none.
  static int bandStart(int frame) {
    for (int x = 0; x < 145; ++x)
      if (pixel(frame, x, 2) == ShowAvi::Blue) return x;
    return -1;
  }

  static inline RiffReader* riff = nullptr;
  static inline RiffReader::Chunk root, hdrl, movi, idx1, avih, strl, strh, strf;
};

}  // namespace

TEST_F(ShowAviFile, IsAnAviRiffWithHeaderListMoviAndIndex) {
  EXPECT_EQ(root.id, "RIFF");
  EXPECT_EQ(root.type, "AVI ");
  // The stored size leaves out the 8 bytes of the id and the size field itself.
  EXPECT_EQ(root.size + 8, riff->bytes().size()) << "RIFF size must cover the whole file";
  EXPECT_EQ(hdrl.id + hdrl.type, "LISThdrl");
  EXPECT_EQ(avih.id, "avih");
  EXPECT_EQ(strl.id + strl.type, "LISTstrl");
  EXPECT_EQ(strh.id, "strh");
  EXPECT_EQ(strf.id, "strf");
  EXPECT_EQ(movi.id + movi.type, "LISTmovi");
  EXPECT_EQ(idx1.id, "idx1");
}

TEST_F(ShowAviFile, MainHeaderGivesTimingFramesAndSize) {
  ASSERT_EQ(avih.size, 56u);
  const std::size_t h = avih.data;
  EXPECT_EQ(riff->u32(h + 0), 83333u) << "microseconds per frame";
  // Only the index flag is tested, so other flags may be set without failing.
  EXPECT_EQ(riff->u32(h + 12) & 0x10u, 0x10u) << "AVIF_HASINDEX";
  EXPECT_EQ(riff->u32(h + 16), 31u) << "total frames";
  EXPECT_EQ(riff->u32(h + 20), 0u) << "initial frames";
  EXPECT_EQ(riff->u32(h + 24), 1u) << "streams";
  EXPECT_GE(riff->u32(h + 28), FrameBytes) << "suggested buffer holds a frame";
  EXPECT_EQ(riff->u32(h + 32), 145u);
  EXPECT_EQ(riff->u32(h + 36), 5u);
}

TEST_F(ShowAviFile, StreamHeaderIsVideoAtTheSameFrameRate) {
  ASSERT_EQ(strh.size, 56u);
  const std::size_t h = strh.data;
  EXPECT_EQ(riff->fourcc(h), "vids");
  const std::uint32_t scale = riff->u32(h + 20), rate = riff->u32(h + 24);
  ASSERT_NE(rate, 0u);
  // The product needs 64 bits: a scale of 83333, for example, gives 83,333,000,000. The zero
  // remainder below shows that the frame time is exact and not rounded down to 83333.
  EXPECT_EQ(std::uint64_t(scale) * 1000000 / rate, 83333u) << "scale/rate must give 83333 us per frame";
  EXPECT_EQ(std::uint64_t(scale) * 1000000 % rate, 0u);
  EXPECT_EQ(riff->u32(h + 28), 0u) << "start";
  EXPECT_EQ(riff->u32(h + 32), 31u) << "length in frames";
  // The rectangle is four 16-bit values, left, top, right and bottom, starting at offset 48.
  EXPECT_EQ(riff->u16(h + 52), 145u) << "frame rectangle right";
  EXPECT_EQ(riff->u16(h + 54), 5u) << "frame rectangle bottom";
}

TEST_F(ShowAviFile, FormatIsUncompressedRgb555BottomUp) {
  ASSERT_EQ(strf.size, 40u);
  const std::size_t f = strf.data;
  EXPECT_EQ(riff->u32(f + 0), 40u) << "BITMAPINFOHEADER";
  EXPECT_EQ(riff->i32(f + 4), 145);
  EXPECT_EQ(riff->i32(f + 8), 5) << "positive height: bottom-up rows";
  EXPECT_EQ(riff->u16(f + 12), 1u);
  EXPECT_EQ(riff->u16(f + 14), 16u);
  EXPECT_EQ(riff->u32(f + 16), 0u) << "BI_RGB";
  EXPECT_EQ(riff->u32(f + 20), FrameBytes);
  EXPECT_EQ(riff->u32(f + 32), 0u) << "no colour table";
}

TEST_F(ShowAviFile, MoviHolds31PaddedFrames) {
  const auto frames = riff->children(movi);
  ASSERT_EQ(frames.size(), 31u);
  for (const auto& frame : frames) {
    EXPECT_EQ(frame.id, "00db");
    EXPECT_EQ(frame.size, FrameBytes);
    // The 145 pixels end at byte 290 and the row at 292, which leaves one 16-bit word of padding.
    // Here y counts stored rows, and since all five are checked their direction does not matter.
    for (int y = 0; y < 5; ++y)
      EXPECT_EQ(riff->u16(frame.data + std::size_t(y) * Stride + 290), 0u) << "row padding must be zero";
  }
}

TEST_F(ShowAviFile, IndexPointsAtEveryFrameAsAKeyFrame) {
  const auto frames = riff->children(movi);
  ASSERT_EQ(idx1.size, 31u * 16);
  for (std::size_t i = 0; i < 31; ++i) {
    // An entry is 16 bytes: id, flags, offset and size, 4 bytes each. As the offset counts from
    // the type code, the first frame is at 4 and the second at 4 + 8 + 1460 = 1472.
    const std::size_t e = idx1.data + i * 16;
    EXPECT_EQ(riff->fourcc(e), "00db");
    EXPECT_EQ(riff->u32(e + 4) & 0x10u, 0x10u) << "AVIIF_KEYFRAME, entry " << i;
    // Offsets count from the 'movi' type code.
    EXPECT_EQ(movi.data - 4 + riff->u32(e + 8), frames[i].at) << "entry " << i;
    EXPECT_EQ(riff->u32(e + 12), FrameBytes);
  }
}

TEST_F(ShowAviFile, FirstFrameIsWhiteWithTheBandAtTheLeft) {
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 145; ++x) ASSERT_EQ(pixel(0, x, y), x < 24 ? ShowAvi::Blue : ShowAvi::White) << x << "," << y;
}

TEST_F(ShowAviFile, LastFrameHasTheBandAgainstTheRightEdge) {
  // The band is 24 pixels wide, so it covers columns 121 to 144 here.
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 145; ++x)
      ASSERT_EQ(pixel(30, x, y), x >= 145 - 24 ? ShowAvi::Blue : ShowAvi::White) << x << "," << y;
}

TEST_F(ShowAviFile, BandSweepsRightwardsFrameByFrame) {
  // Starting at -1 lets the first frame, whose band begins at column 0, pass the strict
  // comparison.
  int previous = -1;
  for (int f = 0; f < 31; ++f) {
    const int start = bandStart(f);
    ASSERT_GE(start, 0) << "frame " << f << " has no band";
    EXPECT_GT(start, previous) << "frame " << f;
    // Counting the blue pixels shows that the band keeps its full width and is not clipped at
    // either edge.
    int blue = 0;
    for (int x = 0; x < 145; ++x) blue += pixel(f, x, 2) == ShowAvi::Blue;
    EXPECT_EQ(blue, 24) << "frame " << f;
    previous = start;
  }
}

TEST_F(ShowAviFile, ColoursAreWhiteAndBlueInRgb555) {
  EXPECT_EQ(ShowAvi::White, 0x7FFF);
  // Red takes bits 10 to 14 and blue bits 0 to 4, so 0x18 asks for at least 24 of 31 steps of
  // blue.
  EXPECT_EQ(ShowAvi::Blue & 0x7C00, 0) << "no red";
  EXPECT_GE(ShowAvi::Blue & 0x1F, 0x18) << "strong blue";
}

// A change to the animation's code without the update-showavi target shows here.
TEST_F(ShowAviFile, MatchesTheGenerator) {
  // Comparing inside EXPECT_TRUE keeps a mismatch from dumping the contents of both files into the
  // log.
  EXPECT_TRUE(riff->bytes() == ShowAvi::file()) << "the committed SHOWAVI.avi is stale: build update-showavi";
}

/*
 * Checks variants that hold arrays: bounds, element access, copying, moving, nesting and the
 * errors raised on bad use. The PinpadArray tests start from one fixture array of ten empty
 * elements, while the VariantArray tests build their own values. VarArrayCreate makes the array,
 * operator[] gives access to the stored element itself, and a copy must own separate elements at
 * each level of nesting.
 */
#include "rtl/SysUtils.h"
#include "rtl/Variant.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>

namespace {

// The host's PIN-pad result: ten variants, indices 0 to 9, all empty.
class PinpadArray : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so a write in one test cannot reach
  // another.
  Variant array = VarArrayCreate(0, 9, varVariant);
};

// The kind is the varArray flag combined with the element kind. Bounds are read both through the
// members and through the free functions, which also take a dimension number.
TEST_F(PinpadArray, HasTenEmptyElements) {
  EXPECT_EQ(array.VarType(), varArray | varVariant);
  EXPECT_TRUE(array.IsArray());
  EXPECT_EQ(array.VarArrayLowBound(), 0);
  EXPECT_EQ(array.VarArrayHighBound(), 9);
  EXPECT_EQ(VarArrayLowBound(array, 1), 0);
  EXPECT_EQ(VarArrayHighBound(array, 1), 9);
  for (int i = 0; i <= 9; ++i) EXPECT_TRUE(array[i].IsEmpty()) << "element " << i;
}

TEST_F(PinpadArray, ElementsAreWrittenAndReadInPlace) {
  array[0] = Variant(3);
  array[2] = Variant("12345678909");
  EXPECT_EQ(array[0].ToInt32(), 3);
  EXPECT_EQ(array[2].ToAnsiString(), "12345678909");
  EXPECT_TRUE(array[1].IsEmpty());
  const Variant& readOnly = array;
  EXPECT_EQ(readOnly[2].VarType(), varString);
}

// The extreme indices catch an offset calculation that wraps around, and std::as_const selects the
// const overload, which needs the same bounds check.
TEST_F(PinpadArray, IndexOutsideBoundsRaisesBadIndex) {
  for (int index : {-1, 10, INT_MIN, INT_MAX}) {
    EXPECT_THROW(array[index], EVariantBadIndexError) << "index " << index;
    EXPECT_THROW(std::as_const(array)[index], EVariantBadIndexError) << "index " << index;
  }
}

// Dimensions are numbered from 1, so both 0 and 2 name a dimension that a one-dimensional array
// lacks.
TEST_F(PinpadArray, OnlyTheFirstDimensionExists) {
  EXPECT_THROW(VarArrayLowBound(array, 2), EVariantBadIndexError);
  EXPECT_THROW(VarArrayHighBound(array, 0), EVariantBadIndexError);
}

TEST_F(PinpadArray, CopyIsDeep) {
  array[2] = Variant("original");
  Variant copy = array;
  copy[2] = Variant("changed");
  copy[3] = Variant(1);
  EXPECT_EQ(array[2].ToAnsiString(), "original");
  EXPECT_TRUE(array[3].IsEmpty());

  // Copy assignment is a separate path from the copy construction above and must duplicate the
  // elements as well.
  Variant assigned;
  assigned = array;
  assigned[2] = Variant::Null();
  EXPECT_EQ(array[2].ToAnsiString(), "original");
}

TEST_F(PinpadArray, NestedArraysAreCopiedDeeplyToo) {
  array[5] = VarArrayCreate(1, 2, varVariant);
  array[5][1] = Variant(10);
  Variant copy = array;
  copy[5][1] = Variant(20);
  EXPECT_EQ(array[5][1].ToInt32(), 10);
  EXPECT_EQ(copy[5][1].ToInt32(), 20);
}

TEST_F(PinpadArray, AssigningAnElementToItsOwnArrayIsSafe) {
  array[4] = VarArrayCreate(0, 0, varVariant);
  array[4][0] = Variant("inner");
  Variant other = array;

  // The source lives inside the destination. Releasing the old array before the element has been
  // secured would destroy the value being assigned.
  array = array[4];
  ASSERT_TRUE(array.IsArray());
  EXPECT_EQ(array.VarArrayHighBound(), 0);
  EXPECT_EQ(array[0].ToAnsiString(), "inner");

  // The move form has the same hazard: the element must be taken out before its enclosing array is
  // released.
  other = std::move(other[4]);
  ASSERT_TRUE(other.IsArray());
  EXPECT_EQ(other[0].ToAnsiString(), "inner");
}

TEST_F(PinpadArray, MoveLeavesTheSourceEmpty) {
  Variant moved = std::move(array);
  EXPECT_TRUE(moved.IsArray());
  EXPECT_TRUE(array.IsEmpty());  // NOLINT(bugprone-use-after-move): the moved-from state is specified
}

// A host can nest arrays as deep as its memory allows; copying, printing
// and destroying such a value must not exhaust the stack.
TEST(VariantArray, NestingAMillionDeepIsCopiedPrintedAndDestroyed) {
  // One stack frame per level would mean a million frames, so recursion in copying, printing or
  // destruction would show here.
  constexpr int kDepth = 1000000;
  Variant deep = VarArrayCreate(0, 0, varVariant);
  deep[0] = Variant(7);
  for (int i = 1; i < kDepth; ++i) {
    Variant outer = VarArrayCreate(0, 0, varVariant);
    // Moving keeps the build linear; copying here would duplicate the whole chain built so far on
    // every pass.
    outer[0] = std::move(deep);
    deep = std::move(outer);
  }
  Variant copy = deep;
  const Variant* inner = &copy;
  const Variant* original = &deep;
  // One array exists before the build loop and it adds kDepth - 1 more, so the same number of
  // steps ends at the innermost array, whose element 0 is the integer.
  for (int i = 1; i < kDepth; ++i) {
    inner = &(*inner)[0];
    original = &(*original)[0];
  }
  ASSERT_NE(&(*inner)[0], &(*original)[0]) << "the copy holds its own arrays";
  EXPECT_EQ((*inner)[0].ToInt32(), 7);

  std::ostringstream printed;
  printed << copy;
  const std::string text = printed.str();
  // Each opening is 12 characters, as sizeof also counts the terminating NUL. The full text is
  // 12,000,000 + 10 + 1,000,000 characters, the last part being the closing braces.
  const std::size_t opening = std::size_t(kDepth) * (sizeof "Array[0..0]{" - 1);
  ASSERT_EQ(text.size(), opening + sizeof "Integer(7)" - 1 + kDepth);
  EXPECT_EQ(text.substr(0, 24), "Array[0..0]{Array[0..0]{");
  EXPECT_EQ(text.substr(opening), "Integer(7)" + std::string(kDepth, '}'));

  copy = Variant(1);  // releases a million arrays
  deep = Variant();
  EXPECT_EQ(copy.ToInt32(), 1);
}

TEST(VariantArray, BoundsNeedNotStartAtZero) {
  Variant array = VarArrayCreate(-2, 1, varVariant);
  EXPECT_EQ(array.VarArrayLowBound(), -2);
  EXPECT_EQ(array.VarArrayHighBound(), 1);
  // The index is the declared one, not an offset: -2 is the first of four elements. A true Boolean
  // reads back as -1.
  array[-2] = Variant(true);
  EXPECT_EQ(array[-2].ToInt32(), -1);
  EXPECT_THROW(array[-3], EVariantBadIndexError);
  EXPECT_THROW(array[2], EVariantBadIndexError);
}

TEST(VariantArray, HighOneBelowLowIsEmpty) {
  const Variant array = VarArrayCreate(0, -1, varVariant);
  EXPECT_TRUE(array.IsArray());
  EXPECT_EQ(array.VarArrayHighBound(), -1);
  EXPECT_THROW(array[0], EVariantBadIndexError);
}

// High may be at most one below low. For INT_MAX and INT_MIN a length calculated in wrapping
// 32-bit arithmetic would come out as 2, so the bounds must be compared without that wrap. Element
// kinds other than plain varVariant are refused in the last two cases.
TEST(VariantArray, CreationErrors) {
  EXPECT_THROW(VarArrayCreate(5, 3, varVariant), EVariantError);
  EXPECT_THROW(VarArrayCreate(INT_MAX, INT_MIN, varVariant), EVariantError);
  EXPECT_THROW(VarArrayCreate(0, 9, varInteger), EVariantError);
  EXPECT_THROW(VarArrayCreate(0, 9, varArray | varVariant), EVariantError);
}

TEST(VariantArray, ArrayAccessOnAScalarRaisesBadIndex) {
  Variant scalar(5);
  EXPECT_THROW(scalar[0], EVariantBadIndexError);
  EXPECT_THROW(scalar.VarArrayLowBound(), EVariantBadIndexError);
  EXPECT_THROW(scalar.VarArrayHighBound(), EVariantBadIndexError);
  EXPECT_THROW(VarArrayHighBound(Variant(), 1), EVariantBadIndexError);
  EXPECT_EQ(scalar.ToInt32(), 5) << "a failed access leaves the value as it was";
}

}  // namespace

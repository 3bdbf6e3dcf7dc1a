// Number routines shared by the analyses.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// The value the skip analyses store for a number without a skip median.
constexpr int NoMedian = 88;

// Value zero-padded to the digit count of Reference; never shortened.
std::string PadNumber(int value, int reference);

// Stable descending sort of Values[0..Count-1], Companion moved in step.
void SortDescending(std::span<int> values, int count, std::span<int> companion);

// Numbers[i] := i + 1, then sorted with Values as its companion: the numbers by value, largest
// first, equal values in ascending number order.
void RankNumbers(std::span<int> values, int count, std::span<int> numbers);

// Bit v set for every number v of 1..poolSize among Draw[0..Count-1]; poolSize <= MaxPoolSize.
std::uint64_t NumbersOf(const std::uint8_t *draw, int count, int poolSize);

// Values[i] := old Values[Order[i] - 1] for i = 0..Order.size()-1.
void ApplyOrder(std::span<int> values, std::span<const int> order);

// Every later occurrence of a value becomes 0; nothing moves.
void ZeroDuplicates(std::span<std::uint8_t> buf);

// Non-zero bytes to the front in their order, zeros to the end.
void PackNonZeros(std::span<std::uint8_t> buf);

// Fixed notation with two decimals: the value taken to 18 significant digits, then a digit of
// 5 or more after the second decimal rounds up (away from zero).
std::string FormatTwoDecimals(long double value, char decimalSeparator);

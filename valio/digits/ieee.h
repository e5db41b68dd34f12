/* SPDX-License-Identifier: MIT */
// The IEEE 754 binary formats of float and double, read and built from their
// bits: the one place where the kit looks inside a real (as {fmt}'s
// float_info and double-conversion's Double and Single do).  Widening a float
// to double, narrowing a double to float and storing either go through the
// bits here, so that a NaN keeps its sign and payload exactly as x86-64's
// conversions keep them, on every target.
#ifndef VALIO_DIGITS_IEEE_H
#define VALIO_DIGITS_IEEE_H

#include <stdint.h>

namespace valio {

template <class T> struct ieee;

// A binary format: a value is (-1)^sign * significand * 2^exponent, where
// for a normal value the significand holds the hidden bit 2^MANT.
template <> struct ieee<float> {
	using bits_type = uint32_t;
	static constexpr int MANT = 23;      // stored significand bits
	static constexpr int BIAS = 127;     // of the biased exponent
	static constexpr int EXP_MAX = 0xff; // biased exponent of inf and NaN
	static constexpr int DIGITS = 24;    // significand bits with the hidden one
};

template <> struct ieee<double> {
	using bits_type = uint64_t;
	static constexpr int MANT = 52;
	static constexpr int BIAS = 1023;
	static constexpr int EXP_MAX = 0x7ff;
	static constexpr int DIGITS = 53;
};

// The parts of a real of type T, read from its bits.
template <class T> struct real_bits {
	using F = ieee<T>;
	using U = typename F::bits_type;
	static constexpr U MANT_MASK = (U{1} << F::MANT) - 1;
	static constexpr U QUIET = U{1} << (F::MANT - 1);

	U bits;

	static constexpr real_bits of(T v) noexcept { return {__builtin_bit_cast(U, v)}; }
	constexpr T value() const noexcept { return __builtin_bit_cast(T, bits); }

	constexpr bool sign() const noexcept { return (bits >> (8 * sizeof(U) - 1)) != 0; }
	// The biased exponent field, 0 for zero and subnormals.
	constexpr int biased() const noexcept
	{
		return static_cast<int>(bits >> F::MANT) & F::EXP_MAX;
	}
	// The stored fraction bits, without the hidden bit.
	constexpr U fraction() const noexcept { return bits & MANT_MASK; }
	constexpr bool finite() const noexcept { return biased() != F::EXP_MAX; }
	constexpr bool nan() const noexcept { return !finite() && fraction() != 0; }
	constexpr bool infinite() const noexcept { return !finite() && fraction() == 0; }
	// The magnitude of a finite value as significand * 2^exponent: the
	// hidden bit set for a normal value, a subnormal's exponent 1 - BIAS -
	// MANT.
	constexpr U significand() const noexcept
	{
		return biased() ? fraction() | U{1} << F::MANT : fraction();
	}
	constexpr int exponent() const noexcept
	{
		return (biased() ? biased() : 1) - F::BIAS - F::MANT;
	}
};

// A float's value as a double.  Exact for a number; a NaN keeps its sign
// and payload, quieted, the payload moved to the top of the double's
// fraction, as x86-64's cvtss2sd gives it.
inline double to_double(float f) noexcept
{
	auto b = real_bits<float>::of(f);
	if (!b.nan())
		return static_cast<double>(f);
	uint64_t bits = static_cast<uint64_t>(b.sign()) << 63 | uint64_t{0x7ff} << 52 |
	                uint64_t{1} << 51 | static_cast<uint64_t>(b.fraction()) << 29;
	return __builtin_bit_cast(double, bits);
}

// The float nearest to x; beyond the float range, where the language
// leaves the conversion undefined, half a unit above FLT_MAX and more
// rounds to infinity, less to FLT_MAX.  A NaN keeps its sign and the top
// 22 bits of its payload, quieted, as x86-64's cvtsd2ss gives it.
inline float to_float(double x) noexcept
{
	auto b = real_bits<double>::of(x);
	if (b.nan()) {
		uint32_t bits =
		        static_cast<uint32_t>(b.sign()) << 31 | uint32_t{0xff} << 23 |
		        uint32_t{1} << 22 |
		        (static_cast<uint32_t>(b.fraction() >> 29) & ((uint32_t{1} << 22) - 1));
		return __builtin_bit_cast(float, bits);
	}
	double m = __builtin_fabs(x);
	if (!(m > 0x1.fffffep127))
		return static_cast<float>(x);
	float big = m < 0x1.ffffffp127 ? 0x1.fffffep127F : __builtin_inff();
	return b.sign() ? -big : big;
}

} // namespace valio

#endif

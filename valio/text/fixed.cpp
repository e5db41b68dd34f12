#include <math.h>

#include "digits/round.h"
#include "internal/kit.h"

namespace valio {

// A finite or infinite real in fixed notation at a precision, exactly the
// text of printf's "%.<prec>f" (or F), without width or flags: the digits
// come from the exact rounding of the binary significand; a value of 2^53
// or more, a precision above 19 and the values that are not finite are
// written by the C library.  Returns the length, or -1 when the text does
// not fit cap.
int fixed_digits(char *buf, size_t cap, double v, char letter, int prec)
{
	using namespace rounding;
	double mag = fabs(v);
	if (!(mag < 0x1p53) || prec < 0 || prec > 19 || cap < 48) {
		char fmt[8] = {'%', '.'};
		size_t k = 2;
		if (prec >= 10)
			fmt[k++] = static_cast<char>('0' + prec / 10 % 10);
		fmt[k++] = static_cast<char>('0' + (prec < 0 ? 0 : prec % 10));
		fmt[k++] = letter;
		fmt[k] = 0;
		if (prec > 99)
			return -1;
		int n = c_real(buf, cap, fmt, v);
		return n < 0 || static_cast<size_t>(n) >= cap ? -1 : n;
	}
	size_t n = 0;
	if (__builtin_signbit(v))
		buf[n++] = '-';
	dec r{};
	r.s = prec;
	// Below 2^-65 (less than half of 10^-19) every precision up to 19
	// rounds to zero.
	if (mag >= 0x1p-65)
		r = roundat(integers(v, false), prec);
	n += fixedtext(buf + n, r, prec);
	buf[n] = 0;
	return static_cast<int>(n);
}

} // namespace valio

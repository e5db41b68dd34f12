#include <stdlib.h>

#include "internal/kit.h"

namespace valio {

namespace {

// Significant digits kept: more than the 767 that can decide how a decimal
// rounds to a double, so a longer text rounds as if it were kept whole.
constexpr size_t keep = 800;
// Exponents are held to this magnitude, far beyond any real's range.
constexpr long long far = 1000000;

// The number at the start of s in the kit's convention (an optional sign,
// digits with an optional "." and digits, an optional exponent), rewritten
// with no point at all: the digits as a whole number and a power of ten.
// The C library reads such a text alike in every locale, and it stands for
// the same decimal value, so the conversion rounds exactly as before.
void plain(const char *s, char *t)
{
	size_t n = 0, sig = 0;
	long long exp = 0;
	bool sticky = false;
	if (*s == '-' || *s == '+')
		t[n++] = *s++;
	const char *first = s;
	bool point = false;
	for (;; ++s) {
		if (*s == '.' && !point) {
			point = true;
			continue;
		}
		if (!is_digit(*s))
			break;
		if (sig == 0 && *s == '0') {
			if (point && exp > -far)
				--exp;
			continue;
		}
		if (sig < keep) {
			t[n++] = *s;
			++sig;
			if (point)
				--exp;
		} else {
			sticky |= *s != '0';
			if (!point && exp < far)
				++exp;
		}
	}
	bool any = s != first && !(s == first + 1 && point);
	if (any && (*s == 'e' || *s == 'E')) {
		const char *e = s + 1;
		bool neg = *e == '-';
		if (*e == '-' || *e == '+')
			++e;
		if (is_digit(*e)) {
			long long x = 0;
			for (; is_digit(*e); ++e)
				if (x < far)
					x = x * 10 + (*e - '0');
			exp += neg ? -x : x;
		}
	}
	if (sticky) {
		// Anything beyond the kept digits only has to move the value off a
		// halfway point, which one more nonzero digit does.
		t[n++] = '1';
		--exp;
	}
	if (sig == 0) {
		t[n++] = '0';
		exp = 0;
	}
	if (exp != 0) {
		t[n++] = 'e';
		if (exp < 0) {
			t[n++] = '-';
			exp = -exp;
		}
		if (exp > 2 * far)
			exp = 2 * far;
		char d[8];
		size_t k = 0;
		do
			d[k++] = static_cast<char>('0' + exp % 10);
		while ((exp /= 10) != 0);
		while (k)
			t[n++] = d[--k];
	}
	t[n] = 0;
}

// Sign, digits, a sticky digit, "e", exponent sign and digits, terminator.
constexpr size_t cap = 1 + keep + 1 + 2 + 8 + 1;

// The powers of ten that a double holds exactly; up to 1e10 a float does.
constexpr double exact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The common number texts, those of at most 19 significant digits that
// make an integer m and a power of ten k such that m and 10^|k| are both
// exact in the type: the value is then m * 10^k or m / 10^-k, one correctly
// rounded operation, as the C library would round the text itself.  No
// locale plays any part.  False for any other text.
template <class T> bool fast(const char *s, T *out)
{
	constexpr uint64_t most = sizeof(T) == 4 ? uint64_t{1} << 24 : uint64_t{1} << 53;
	constexpr int reach = sizeof(T) == 4 ? 10 : 22;
	bool neg = *s == '-';
	if (*s == '-' || *s == '+')
		++s;
	uint64_t m = 0;
	int digits = 0, k = 0;
	bool any = false, point = false;
	for (;; ++s) {
		if (*s == '.' && !point) {
			point = true;
			continue;
		}
		if (!is_digit(*s))
			break;
		any = true;
		if (m || *s != '0') {
			if (++digits > 19)
				return false;
			m = m * 10 + static_cast<uint64_t>(*s - '0');
		}
		k -= point;
	}
	if (!any)
		return false;
	if (*s == 'e' || *s == 'E') {
		const char *e = s + 1;
		bool minus = *e == '-';
		if (*e == '-' || *e == '+')
			++e;
		int x = 0;
		for (; is_digit(*e); ++e)
			if (x < 1000)
				x = x * 10 + (*e - '0');
		k += minus ? -x : x;
	}
	if (m > most || k > reach || k < -reach)
		return false;
	T v = static_cast<T>(m);
	T p = static_cast<T>(exact[k < 0 ? -k : k]);
	v = k < 0 ? v / p : v * p;
	*out = neg ? -v : v;
	return true;
}

// Any other text: rewritten without a point, for the C library's reader.
template <class T> T slow(const char *s, T (*read)(const char *, char **))
{
	char t[cap];
	plain(s, t);
	return read(t, nullptr);
}

} // namespace

// Text to real.  Every conversion of a number text into a real in the kit
// goes through these two, so that they read the kit's "." whatever
// LC_NUMERIC the program has set.  A text that holds no number in the kit's
// convention gives zero.
double text_to_double(const char *s)
{
	double v;
	return fast(s, &v) ? v : slow(s, strtod);
}

float text_to_float(const char *s)
{
	float v;
	return fast(s, &v) ? v : slow(s, strtof);
}

} // namespace valio

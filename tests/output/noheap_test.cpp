// SPDX-License-Identifier: MIT
// The kit takes no heap memory: every allocation entry of the C library and
// of C++ is replaced here by one that counts while a window is open and
// forwards to the C library's own allocator.  Standard input and output get
// their stdio buffers before the window opens; after that nothing may come.
#include <gtest/gtest.h>

#include <float.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include <new>

#include "console.h"
#include "valio/detail/codes.h"
#include "valio/valio.h"
#include "value.h"

extern "C" {
void *__libc_malloc(size_t);
void *__libc_calloc(size_t, size_t);
void *__libc_realloc(void *, size_t);
void *__libc_memalign(size_t, size_t);
void __libc_free(void *);
}

namespace {
bool counting = false;
int allocs = 0;
int frees = 0;

void *note(void *p)
{
	if (counting)
		++allocs;
	return p;
}
} // namespace

extern "C" {
void *malloc(size_t n)
{
	return note(__libc_malloc(n));
}
void *calloc(size_t n, size_t k)
{
	return note(__libc_calloc(n, k));
}
void *realloc(void *p, size_t n)
{
	return note(__libc_realloc(p, n));
}
void *memalign(size_t a, size_t n)
{
	return note(__libc_memalign(a, n));
}
void *aligned_alloc(size_t a, size_t n)
{
	return note(__libc_memalign(a, n));
}
int posix_memalign(void **p, size_t a, size_t n)
{
	*p = note(__libc_memalign(a, n));
	return *p ? 0 : ENOMEM;
}
void free(void *p)
{
	if (counting && p)
		++frees;
	__libc_free(p);
}
}

void *operator new(size_t n)
{
	void *p = malloc(n ? n : 1);
	if (!p)
		throw std::bad_alloc();
	return p;
}
void *operator new[](size_t n)
{
	return operator new(n);
}
void *operator new(size_t n, const std::nothrow_t &) noexcept
{
	return malloc(n ? n : 1);
}
void *operator new[](size_t n, const std::nothrow_t &) noexcept
{
	return malloc(n ? n : 1);
}
void *operator new(size_t n, std::align_val_t a)
{
	void *p = memalign(static_cast<size_t>(a), n ? n : 1);
	if (!p)
		throw std::bad_alloc();
	return p;
}
void *operator new[](size_t n, std::align_val_t a)
{
	return operator new(n, a);
}
void operator delete(void *p) noexcept
{
	free(p);
}
void operator delete[](void *p) noexcept
{
	free(p);
}
void operator delete(void *p, size_t) noexcept
{
	free(p);
}
void operator delete[](void *p, size_t) noexcept
{
	free(p);
}
void operator delete(void *p, std::align_val_t) noexcept
{
	free(p);
}
void operator delete[](void *p, std::align_val_t) noexcept
{
	free(p);
}
void operator delete(void *p, size_t, std::align_val_t) noexcept
{
	free(p);
}
void operator delete[](void *p, size_t, std::align_val_t) noexcept
{
	free(p);
}

namespace {

// Counts the allocations and releases made between its start and count().
class Window {
public:
	Window()
	{
		allocs = frees = 0;
		counting = true;
	}
	~Window() { counting = false; }
	int count()
	{
		counting = false;
		return allocs + frees;
	}
};

// A console whose standard input and output already have their buffers.
class NoHeap : public testing::Test {
protected:
	void SetUp() override
	{
		Console warm("x\n");
		fputs("warm", stdout);
		fflush(stdout);
		ASSERT_EQ(getchar(), 'x');
	}
};

TEST_F(NoHeap, TheCountSeesAnAllocation)
{
	// The pointers go through volatile variables: a compiler may leave out
	// an allocation whose pointer nothing reads (clang drops both pairs),
	// and then the count would prove nothing.
	Window w;
	void *volatile p = malloc(16);
	free(p);
	int *volatile q = new int(1);
	delete q;
	EXPECT_EQ(w.count(), 4);
}

struct Shown {
	const char *spec;
	double num;
};

// Every code, the fewest decimals, engineering notation, the widest fixed
// texts, and texts that cannot be shown whole.
const Shown shown[] = {
        {"c", 65},
        {"hd", -56},
        {"hu", 200},
        {"d", 12345},
        {"%8d\n", -1234},
        {"u", 65535},
        {"ld", -1234567},
        {"lu", 4294967295.0},
        {"f", 0.1},
        {"e", 1.0 / 3},
        {"g", -4.7e7},
        {"lf", 1.0 / 3},
        {"lf", 1e8 / 3},
        {"lg", 100.0 / 3},
        {"le", 12345},
        {"le", 999.9999999999999},
        {"le", 5e-324},
        {"le", 0.0},
        {"lf", DBL_MAX},
        {"lf", -DBL_MAX},
        {"%lf", DBL_MAX},
        {"%.200lf", 1e100},
        {"%.300lf", DBL_MAX},
        {"%.999lf", DBL_MAX},
        {"%.999le", DBL_MAX},
        {"%.999lg", DBL_MIN},
        {"%999.3lf", 1.5},
        {"%600d", 1234},
        {"lf", INFINITY},
        {"le", NAN},
        {"%n d", 1},
        {"x", 1},
};

TEST_F(NoHeap, VprForEveryCode)
{
	for (const Shown &s : shown) {
		SCOPED_TRACE(testing::Message() << s.spec << " " << s.num);
		tv::Value v(valio::detail::code_of(s.spec), s.num);
		int n;
		std::string out;
		{
			Console con;
			Window w;
			vpr("x", v.b, s.spec);
			n = w.count();
			out = con.out();
		}
		EXPECT_EQ(n, 0) << out;
	}
	char text[] = "a text";
	int n;
	{
		Console con;
		Window w;
		vpr("", text, "%-20s|");
		n = w.count();
	}
	EXPECT_EQ(n, 0);
}

TEST_F(NoHeap, VinForEveryCode)
{
	const char *const specs[] = {"c",  "s", "hd", "hu", "d",  "u",  "ld",
	                             "lu", "f", "e",  "lf", "le", "lg", "%.999lf"};
	const std::string lines =
	        "12\nabc\n\n1e400\n" + std::string(100, '7') + "\n-0x10\n  3.5e-7";
	for (const char *spec : specs) {
		SCOPED_TRACE(spec);
		tv::Value value = tv::Value::text("abc");
		int n;
		std::string out;
		{
			Console con(lines);
			Window w;
			for (int i = 0; i < 8; ++i)
				vin("Q", value.b, spec, 1e300, "mm");
			n = w.count();
			out = con.out();
		}
		EXPECT_EQ(n, 0) << out;
	}
}

TEST_F(NoHeap, VfmtForEveryCode)
{
	for (const Shown &s : shown) {
		double d = s.num;
		char buf[64];
		Window w;
		vfmt(buf, sizeof buf, "x", &d, s.spec);
		vfmt(buf, 3, "x", &d, s.spec);
		EXPECT_EQ(w.count(), 0) << s.spec << " " << s.num;
	}
}

} // namespace

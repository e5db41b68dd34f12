/* SPDX-License-Identifier: MIT */
/* Preloaded into a program, counts the heap allocations it asks of the C
 * library, from its start to its end, and reports the count on standard
 * error as it ends: "allocations: N". */
#include <errno.h>
#include <stddef.h>
#include <unistd.h>

void *__libc_malloc(size_t n);
void *__libc_calloc(size_t n, size_t k);
void *__libc_realloc(void *p, size_t n);
void *__libc_memalign(size_t a, size_t n);

static unsigned long allocations;

void *malloc(size_t n)
{
	++allocations;
	return __libc_malloc(n);
}

void *calloc(size_t n, size_t k)
{
	++allocations;
	return __libc_calloc(n, k);
}

void *realloc(void *p, size_t n)
{
	++allocations;
	return __libc_realloc(p, n);
}

void *memalign(size_t a, size_t n)
{
	++allocations;
	return __libc_memalign(a, n);
}

void *aligned_alloc(size_t a, size_t n)
{
	return memalign(a, n);
}

int posix_memalign(void **p, size_t a, size_t n)
{
	*p = memalign(a, n);
	return *p ? 0 : ENOMEM;
}

__attribute__((destructor)) static void report(void)
{
	char text[40] = "allocations: ";
	size_t n = 13;
	char digits[24];
	size_t k = 0;
	unsigned long v = allocations;
	do {
		digits[k++] = (char)('0' + v % 10);
		v /= 10;
	} while (v);
	while (k)
		text[n++] = digits[--k];
	text[n++] = '\n';
	ssize_t w = write(2, text, n);
	(void)w;
}

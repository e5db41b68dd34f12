// SPDX-License-Identifier: MIT
// vfin(), vfpr() and their checked forms when a stream misbehaves: an error
// indicator left set by an earlier call, a read cut by a signal (through a
// pipe and through a pseudo-terminal), a text without its NUL, and several
// threads writing lines to one stream.
#include <gtest/gtest.h>

#include <pthread.h>
#include <pty.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "stream.h"
#include "valio/valio.h"

namespace {

// A read stream whose error indicator is set, as an earlier failed read
// or a stray write leaves it.
FILE *stale(FILE *f)
{
	fputc('x', f); // a write to a stream open for reading fails
	EXPECT_NE(ferror(f), 0);
	return f;
}

std::string rest_of(FILE *f)
{
	std::string s;
	for (int c; (c = getc(f)) != EOF;)
		s += static_cast<char>(c);
	return s;
}

// The same question on the same input, with and without a stale error
// indicator: the same result, value, question and rest of the input.
TEST(StaleIndicator, ChangesNothing)
{
	const std::string inputs[] = {"12",   "12\n7\n", "\n",    "abc",
	                              "  \n", "7x",      "1e3\n", std::string(50, '9')};
	for (const std::string &input : inputs)
		for (bool preset : {false, true}) {
			SCOPED_TRACE("input \"" + input + (preset ? "\", preset" : "\""));
			std::string text(input), copy(input);
			FILE *clean = fmemopen(text.data(), text.size(), "r");
			FILE *in = fmemopen(copy.data(), copy.size(), "r");
			ASSERT_TRUE(clean && in);
			if (preset)
				stale(in);
			Sink a, b;
			int16_t x = 0, y = 0;
			int want = vfin(clean, a.f(), "N", &x, "d", 14, "");
			EXPECT_EQ(vfin(in, b.f(), "N", &y, "d", 14, ""), want);
			EXPECT_EQ(y, x);
			EXPECT_EQ(b.text(), a.text());
			// This call's reads succeeded: the indicator says so.
			EXPECT_EQ(ferror(in), 0);
			EXPECT_EQ(rest_of(in), rest_of(clean));
			fclose(clean);
			fclose(in);
		}
	// The case of the fault: the last line, without its newline, is read.
	char last[] = "12";
	FILE *in = stale(fmemopen(last, 2, "r"));
	Sink out;
	double d = 0;
	EXPECT_EQ(vfin(in, out.f(), "D", &d, "lf", 2.5, ""), VALIO_READ);
	EXPECT_EQ(d, 12.0);
	fclose(in);
}

TEST(StaleIndicator, AfterwardsTellsThisCallsRead)
{
	// A failing read sets it, whether or not it was set before.
	for (bool preset : {false, true}) {
		const char *left = "12";
		cookie_io_functions_t io{failing_read, nullptr, nullptr, nullptr};
		FILE *in = fopencookie(&left, "r", io);
		ASSERT_NE(in, nullptr);
		if (preset)
			stale(in);
		Sink out;
		int16_t n = 0;
		EXPECT_EQ(vfin(in, out.f(), "N", &n, "d", 14, ""), VALIO_EMPTY);
		EXPECT_EQ(n, 14);
		EXPECT_NE(ferror(in), 0);
		fclose(in);
	}
	// At the end of input the indicators are left as they are: nothing
	// more is read.
	char text[] = "5\n";
	FILE *in = fmemopen(text, 2, "r");
	Sink out;
	int16_t n = 0;
	EXPECT_EQ(vfin(in, out.f(), "N", &n, "d", 14, ""), VALIO_READ);
	EXPECT_EQ(vfin(in, out.f(), "N", &n, "d", 14, ""), VALIO_END);
	stale(in);
	EXPECT_EQ(vfin(in, out.f(), "N", &n, "d", 14, ""), VALIO_END);
	EXPECT_NE(feof(in), 0);
	EXPECT_NE(ferror(in), 0);
	fclose(in);
}

TEST(StaleIndicator, VfprGivesItsOwnCall)
{
	int16_t n = 1234;
	Sink out;
	fgetc(out.f()); // a read of a stream open for writing fails
	ASSERT_NE(ferror(out.f()), 0);
	EXPECT_EQ(vfpr(out.f(), "n", &n, "d\n"), 10);
	EXPECT_EQ(out.text(), "n = 1,234\n");
}

// ---- A read cut by a signal ----------------------------------------------

std::atomic<int> caught{0};
void on_signal(int)
{
	caught.fetch_add(1);
}

// SIGUSR1 with a handler installed without SA_RESTART, so that a blocked
// read fails with EINTR; the old action is put back afterwards.
struct Interrupting {
	struct sigaction old {};
	Interrupting()
	{
		struct sigaction sa {};
		sa.sa_handler = on_signal;
		sigemptyset(&sa.sa_mask);
		sa.sa_flags = 0;
		sigaction(SIGUSR1, &sa, &old);
		caught = 0;
	}
	~Interrupting() { sigaction(SIGUSR1, &old, nullptr); }
};

// Whether the thread is asleep in the kernel (in its read, here).
bool sleeping(pid_t tid)
{
	char path[64];
	snprintf(path, sizeof path, "/proc/self/task/%d/stat", static_cast<int>(tid));
	FILE *f = fopen(path, "r");
	if (!f)
		return false;
	char buf[512] = {};
	size_t n = fread(buf, 1, sizeof buf - 1, f);
	fclose(f);
	const char *p = strrchr(buf, ')');
	return n && p && p[1] == ' ' && p[2] == 'S';
}

// Types the pieces into fd, one after another, and signals the reading
// thread while it waits between them.  Each signal lands while the reader
// is blocked in its read, once it is seen asleep.
void typist(int fd, pthread_t reader, pid_t reader_tid, std::vector<std::string> pieces)
{
	for (size_t i = 0; i < pieces.size(); ++i) {
		if (i) {
			for (int t = 0; t < 2000 && !sleeping(reader_tid); ++t)
				usleep(1000);
			usleep(20000);
			pthread_kill(reader, SIGUSR1);
			usleep(20000);
		}
		ssize_t w = write(fd, pieces[i].data(), pieces[i].size());
		(void)w;
	}
}

// The user types 4, a signal arrives, then 2, Enter, 7, Enter: the first
// question gets 42, the second 7.
void expect_whole_answers(FILE *in, int fd)
{
	Interrupting guard;
	pid_t tid = gettid();
	std::thread t(typist, fd, pthread_self(), tid, std::vector<std::string>{"4", "2\n", "7\n"});
	Sink out;
	int16_t a = 0, b = 0;
	int ra = vfin(in, out.f(), "A", &a, "d", 14, "");
	int rb = vfin(in, out.f(), "B", &b, "d", 14, "");
	t.join();
	EXPECT_EQ(caught.load(), 2);
	EXPECT_EQ(ra, VALIO_READ);
	EXPECT_EQ(a, 42);
	EXPECT_EQ(rb, VALIO_READ);
	EXPECT_EQ(b, 7);
	EXPECT_EQ(ferror(in), 0);
}

TEST(Signal, ThroughAPipe)
{
	int fd[2];
	ASSERT_EQ(pipe(fd), 0);
	FILE *in = fdopen(fd[0], "r");
	ASSERT_NE(in, nullptr);
	expect_whole_answers(in, fd[1]);
	close(fd[1]);
	fclose(in);
}

TEST(Signal, ThroughAPseudoTerminal)
{
	int master, slave;
	ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
	FILE *in = fdopen(slave, "r");
	ASSERT_NE(in, nullptr);
	expect_whole_answers(in, master);
	fclose(in);
	close(master);
}

// ---- Texts without their NUL ---------------------------------------------

// An exact-size block, so that a read beyond it is a fault under ASan.
struct Block {
	char *p;
	explicit Block(const std::string &s) : p(static_cast<char *>(malloc(s.size())))
	{
		s.copy(p, s.size());
	}
	~Block() { free(p); }
};

TEST(Unterminated, ShownUpToItsSize)
{
	// Forty characters and no NUL, followed by bytes that are not the
	// text's: none of them may be shown.
	std::string forty(40, 'a');
	forty.back() = 'z';
	char after[80];
	snprintf(after, sizeof after, "%sOVERRUN", forty.c_str());
	Block exact(forty);
	for (char *p : {exact.p, after}) {
		Sink out;
		EXPECT_EQ(vtpr(out.f(), "t", p, VALIO_TEXT, 40, "s|\n"), 46);
		EXPECT_EQ(out.text(), "t = " + forty + "|\n");
	}
	Block t(forty);
	memcpy(after, forty.data(), 40);
	// A NUL within the size ends it as ever.
	Block u(std::string("ab\0cd", 5) + std::string(35, 'x'));
	Sink out2;
	EXPECT_EQ(vtpr(out2.f(), "", u.p, VALIO_TEXT, 40, "s"), 2);
	EXPECT_EQ(out2.text(), "ab");
	// The question shows it up to its size too, and a line replaces it.
	for (char *p : {t.p, after}) {
		char line[] = "new\n";
		FILE *in = fmemopen(line, 4, "r");
		Sink q;
		EXPECT_EQ(vtin(in, q.f(), "T", p, VALIO_TEXT, 40, "s", 0, ""), VALIO_READ);
		EXPECT_EQ(q.text(), "T [" + forty + "] ? ");
		EXPECT_STREQ(p, "new");
		fclose(in);
	}
	// Longer than any text shown: refused, never cut.
	Block big(std::string(2000, 'b'));
	Sink out3;
	EXPECT_EQ(vtpr(out3.f(), "", big.p, VALIO_TEXT, 2000, "s"), -1);
	EXPECT_EQ(out3.text(), "vpr ERROR\n");
	Block fits(std::string(639, 'c'));
	Sink out4;
	EXPECT_EQ(vtpr(out4.f(), "", fits.p, VALIO_TEXT, 639, "s"), 639);
}

// ---- Lines from several threads ------------------------------------------

// Thread i's name: every other one too long to go out with its line in one
// write.
std::string name_of(int i)
{
	return "thread" + std::to_string(i) + std::string(i % 2 ? 200 : 0, '_');
}

TEST(Threads, LinesStayWhole)
{
	FILE *f = tmpfile();
	ASSERT_NE(f, nullptr);
	const int threads = 16, lines = 2000;
	std::vector<std::thread> ts;
	for (int i = 0; i < threads; ++i)
		ts.emplace_back([f, i] {
			const std::string name = name_of(i);
			for (int32_t k = 0; k < lines; ++k) {
				int32_t v = k * 1001 + i;
				vfpr(f, name.c_str(), &v, "ld\n");
			}
		});
	for (auto &t : ts)
		t.join();
	rewind(f);
	std::map<std::string, int> next;
	char buf[512];
	int whole = 0, broken = 0;
	while (fgets(buf, sizeof buf, f)) {
		int i;
		// Each line is a name, " = ", the value; the values of one
		// thread come in order.
		if (sscanf(buf, "thread%d", &i) == 1 && i >= 0 && i < threads) {
			int32_t v = next[std::to_string(i)]++ * 1001 + i;
			char want[512];
			vfmt(want, sizeof want, name_of(i).c_str(), &v, "ld\n");
			if (std::string(buf) == want) {
				++whole;
				continue;
			}
		}
		++broken;
	}
	fclose(f);
	EXPECT_EQ(broken, 0);
	EXPECT_EQ(whole, threads * lines);
}

// Several threads asking on one input: each call takes one whole line,
// never a piece of another thread's, and every line is taken once.
TEST(Threads, EachReadTakesAWholeLine)
{
	FILE *in = tmpfile();
	FILE *out = fopen("/dev/null", "w");
	ASSERT_TRUE(in && out);
	const int threads = 16, lines = 1000;
	for (int k = 0; k < threads * lines; ++k)
		fprintf(in, "%d\n", 1000000 + k);
	rewind(in);
	std::vector<std::vector<int32_t>> got(threads);
	std::vector<std::thread> ts;
	for (int i = 0; i < threads; ++i)
		ts.emplace_back([&, i] {
			int32_t v;
			while (vfin(in, out, "Q", &v, "ld", 0, "") == VALIO_READ)
				got[static_cast<size_t>(i)].push_back(v);
		});
	for (auto &t : ts)
		t.join();
	std::vector<int32_t> all;
	for (const auto &g : got) {
		// One thread's lines come in the order of the input.
		EXPECT_TRUE(std::is_sorted(g.begin(), g.end()));
		all.insert(all.end(), g.begin(), g.end());
	}
	std::sort(all.begin(), all.end());
	ASSERT_EQ(all.size(), static_cast<size_t>(threads * lines));
	for (int k = 0; k < threads * lines; ++k)
		ASSERT_EQ(all[static_cast<size_t>(k)], 1000000 + k);
	fclose(in);
	fclose(out);
}

} // namespace

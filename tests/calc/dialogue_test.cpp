// SPDX-License-Identifier: MIT
// The dialogue on a terminal: the test types each answer only once its
// question is on the screen, as a user would, and reads the screen back.
// With standard input from a pipe the C library writes nothing out by
// itself before a read, so the question is there only because the kit
// writes it out.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "program.h"

namespace {

// Where a stream of the program goes: the terminal, or a pipe of the test.
enum class Via { terminal, pipe };

// Runs a program with its standard output (and standard error) and its
// standard input each on a pseudo-terminal or a pipe; the test types into
// whichever input the program has and reads whatever it writes.
class Terminal {
public:
	explicit Terminal(const char *path = DIVPLATE_PATH, Via out = Via::terminal,
	                  Via in = Via::terminal)
	    : in_(in)
	{
		int master = -1, slave = -1, inp[2] = {-1, -1}, outp[2] = {-1, -1};
		if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0 ||
		    (in == Via::pipe && pipe(inp) != 0) || (out == Via::pipe && pipe(outp) != 0))
			return;
		pid_ = fork();
		if (pid_ == 0) {
			setsid();
			if (out == Via::terminal || in == Via::terminal)
				ioctl(slave, TIOCSCTTY, 0);
			int to = out == Via::pipe ? outp[1] : slave;
			dup2(in == Via::pipe ? inp[0] : slave, 0);
			dup2(to, 1);
			dup2(to, 2);
			for (int fd : {master, slave, inp[0], inp[1], outp[0], outp[1]})
				if (fd > 2)
					close(fd);
			exec_program(path);
			_exit(127);
		}
		read_ = out == Via::pipe ? outp[0] : master;
		write_ = in == Via::pipe ? inp[1] : master;
		for (int fd : {master, slave, inp[0], inp[1], outp[0], outp[1]})
			if (fd >= 0 && fd != read_ && fd != write_)
				close(fd);
	}

	~Terminal()
	{
		if (pid_ > 0 && status_ < 0) {
			kill(pid_, SIGKILL);
			waitpid(pid_, nullptr, 0);
		}
		for (int fd : {read_, write_})
			if (fd >= 0)
				close(fd);
	}

	bool started() const { return pid_ > 0 && read_ >= 0 && write_ >= 0; }

	// Reads the screen until it holds `text` after position `from`, or
	// until the program closes its output (text empty), or the time is up.
	bool wait_for(const std::string &text, size_t from = 0)
	{
		const long deadline = now_ms() + 10000;
		while (text.empty() || screen_.find(text, from) == std::string::npos) {
			long left = deadline - now_ms();
			if (left <= 0 || closed_)
				return false;
			struct pollfd p = {read_, POLLIN, 0};
			if (poll(&p, 1, static_cast<int>(left)) <= 0)
				continue;
			char buf[4096];
			ssize_t n = read(read_, buf, sizeof buf);
			if (n <= 0) {
				// EIO from a terminal, end of file from a pipe: the
				// program's side has been closed.
				closed_ = true;
				return text.empty();
			}
			screen_.append(buf, static_cast<size_t>(n));
		}
		return true;
	}

	void type(const std::string &keys)
	{
		ASSERT_EQ(write(write_, keys.data(), keys.size()),
		          static_cast<ssize_t>(keys.size()));
	}

	// No more input: a pipe is closed (a terminal stays open).
	void end_input()
	{
		if (in_ == Via::pipe && write_ >= 0) {
			close(write_);
			write_ = -1;
		}
	}

	int status()
	{
		int st;
		for (long deadline = now_ms() + 10000; now_ms() < deadline; usleep(1000))
			if (waitpid(pid_, &st, WNOHANG) == pid_)
				return status_ =
				               WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
		return -1;
	}

	const std::string &screen() const { return screen_; }

	Terminal(const Terminal &) = delete;
	Terminal &operator=(const Terminal &) = delete;

private:
	static long now_ms()
	{
		struct timespec t;
		clock_gettime(CLOCK_MONOTONIC, &t);
		return t.tv_sec * 1000 + t.tv_nsec / 1000000;
	}

	Via in_;
	int read_ = -1;
	int write_ = -1;
	pid_t pid_ = -1;
	int status_ = -1;
	bool closed_ = false;
	std::string screen_;
};

TEST(Dialogue, Terminal)
{
	Terminal t;
	ASSERT_TRUE(t.started());
	const std::string q1 = "Number of divisions [14] ? ";
	const std::string q2 = "Diameter of mounting circle [112] ? ";
	ASSERT_TRUE(t.wait_for(q1)) << t.screen();
	// Nothing may be asked before the answer to the first question.
	EXPECT_EQ(t.screen().find(q2), std::string::npos);
	t.type("12\n");
	ASSERT_TRUE(t.wait_for(q2, t.screen().find(q1) + q1.size())) << t.screen();
	t.type("\n");
	ASSERT_TRUE(t.wait_for("")) << t.screen();
	EXPECT_EQ(t.status(), 0);

	// The terminal ends each line with a carriage return and a line feed;
	// the typed 12 and both line ends after the questions are its echo.
	std::string lines;
	for (const char *line :
	     {"DIVISION PLATE CALCULATION", "", "Number of divisions [14] ? 12",
	      "Diameter of mounting circle [112] ? ", "Disk diameter = 39.110197"})
		lines += std::string(line) + "\r\n";
	EXPECT_EQ(t.screen(), lines);
}

// A question and the answer typed once it is on the screen.
struct Step {
	const char *question;
	const char *answer;
};

struct Flow {
	const char *name;
	const char *path;
	Via out;
	std::vector<Step> steps;
	std::string before; // written before the first question
	std::string after;  // written after the last answer
};

// The program's own line ends, as the terminal shows them.
std::string on(Via out, const std::string &text)
{
	if (out == Via::pipe)
		return text;
	std::string s;
	for (char c : text)
		s += c == '\n' ? std::string("\r\n") : std::string(1, c);
	return s;
}

TEST(Dialogue, EachQuestionOnScreenBeforeTheRead)
{
	const std::string title = "DIVISION PLATE CALCULATION\n\n";
	const Flow flows[] = {
	        {"divplate, numbers, output on a terminal",
	         DIVPLATE_PATH,
	         Via::terminal,
	         {{"Number of divisions [14] ? ", "12\n"},
	          {"Diameter of mounting circle [112] ? ", "\n"}},
	         title,
	         "Disk diameter = 39.110197\n"},
	        {"divplate, numbers, output to a pipe",
	         DIVPLATE_PATH,
	         Via::pipe,
	         {{"Number of divisions [14] ? ", "3\n"},
	          {"Diameter of mounting circle [112] ? ", "10\n"}},
	         title,
	         "Disk diameter = 64.641016\n"},
	        {"text then number, output on a terminal",
	         ASK_BOTH_PATH,
	         Via::terminal,
	         {{"Name [plate] ? ", "xyz\n"}, {"Count [3] ? ", "12\n"}},
	         "",
	         "Name = xyz\nCount = 12\n"},
	        {"text then number, output to a pipe",
	         ASK_BOTH_PATH,
	         Via::pipe,
	         {{"Name [plate] ? ", "\n"}, {"Count [3] ? ", "\n"}},
	         "",
	         "Name = plate\nCount = 3\n"},
	        // The README's loop: the question again after each line that
	        // holds no number, until a number or Enter.
	        {"asked again on junk, Enter keeps the default, on a terminal",
	         ASK_AGAIN_PATH,
	         Via::terminal,
	         {{"Count [14] ? ", "l2\n"}, {"Count [14] ? ", "-\n"}, {"Count [14] ? ", "\n"}},
	         "",
	         "Count = 14\n"},
	        {"asked again on junk until a number, to a pipe",
	         ASK_AGAIN_PATH,
	         Via::pipe,
	         {{"Count [14] ? ", "abc\n"}, {"Count [14] ? ", "7\n"}},
	         "",
	         "Count = 7\n"},
	};
	for (const Flow &f : flows) {
		SCOPED_TRACE(f.name);
		Terminal t(f.path, f.out, Via::pipe);
		ASSERT_TRUE(t.started());
		std::string want = on(f.out, f.before);
		for (const Step &s : f.steps) {
			// Nothing has been typed for this question yet.
			size_t from = want.size();
			want += s.question;
			ASSERT_TRUE(t.wait_for(s.question, from)) << t.screen();
			EXPECT_EQ(t.screen(), want);
			t.type(s.answer);
		}
		t.end_input();
		ASSERT_TRUE(t.wait_for("")) << t.screen();
		EXPECT_EQ(t.status(), 0);
		EXPECT_EQ(t.screen(), want + on(f.out, f.after));
	}
}

// The README's loop with every answer at once through pipes, as a script
// would give them: the questions on standard error, one for each line read
// until one gives a number or is empty, and the value on standard output.
TEST(Dialogue, AskedAgainOnlyOnALineWithoutANumber)
{
	const std::string q = "Count [14] ? ";
	const std::string too_long(40, '9');
	const struct {
		const char *input;
		int questions;
		const char *out;
	} cases[] = {
	        {"\n", 1, "Count = 14\n"},          {"5\n", 1, "Count = 5\n"},
	        {"l2\n\n", 2, "Count = 14\n"},      {"l2\nabc\n-3\nleft\n", 3, "Count = -3\n"},
	        {"x\n   \n9\n", 2, "Count = 14\n"}, // blanks alone are Enter
	        {"l2\n", 2, "Count = 14\n"},        // the end of input stops it
	        {"l2", 2, "Count = 14\n"},          {"", 1, "Count = 14\n"},
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.input);
		::Run r = run_program(ASK_AGAIN_PATH, c.input);
		std::string want;
		for (int i = 0; i < c.questions; ++i)
			want += q;
		EXPECT_EQ(r.err, want);
		EXPECT_EQ(r.out, c.out);
		EXPECT_EQ(r.status, 0);
	}
	// A line too long holds no number, whatever it starts with.
	::Run r = run_program(ASK_AGAIN_PATH, too_long + "\n8\n");
	EXPECT_EQ(r.err, q + q);
	EXPECT_EQ(r.out, "Count = 8\n");
}

} // namespace

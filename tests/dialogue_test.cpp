// The dialogue on a terminal: the test types each answer only once its
// question is on the screen, as a user would, and reads the screen back.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <string>

namespace {

class Terminal {
public:
	Terminal()
	{
		pid_ = forkpty(&fd_, nullptr, nullptr, nullptr);
		if (pid_ == 0) {
			execl(DIVPLATE_PATH, DIVPLATE_PATH, static_cast<char *>(nullptr));
			_exit(127);
		}
	}

	~Terminal()
	{
		if (pid_ > 0 && status_ < 0) {
			kill(pid_, SIGKILL);
			waitpid(pid_, nullptr, 0);
		}
		if (fd_ >= 0)
			close(fd_);
	}

	bool started() const { return pid_ > 0; }

	// Reads the screen until it holds `text` after position `from`, or
	// until the program closes the terminal (text empty), or the time is up.
	bool wait_for(const std::string &text, size_t from = 0)
	{
		const long deadline = now_ms() + 10000;
		while (text.empty() || screen_.find(text, from) == std::string::npos) {
			long left = deadline - now_ms();
			if (left <= 0 || closed_)
				return false;
			struct pollfd p = {fd_, POLLIN, 0};
			if (poll(&p, 1, static_cast<int>(left)) <= 0)
				continue;
			char buf[4096];
			ssize_t n = read(fd_, buf, sizeof buf);
			if (n <= 0) {
				closed_ = true; // EIO: the program's side has been closed
				return text.empty();
			}
			screen_.append(buf, static_cast<size_t>(n));
		}
		return true;
	}

	void type(const std::string &keys)
	{
		ASSERT_EQ(write(fd_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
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

	int fd_ = -1;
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

} // namespace

/* SPDX-License-Identifier: MIT */
// Runs the real divplate executable with given bytes on standard input and
// collects its standard output, standard error and exit status.
#ifndef TESTS_PROGRAM_H
#define TESTS_PROGRAM_H

#ifdef _WIN32
#error "program.h runs divplate with fork, exec, pipes and poll, which Windows lacks"
#endif

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "exec.h"

// divplate's standard output through a pipe: the title and both questions,
// and after them the result line.  Nothing echoes the answers, so the
// questions and the result share one line.
inline const std::string asked = "DIVISION PLATE CALCULATION\n"
                                 "\n"
                                 "Number of divisions [14] ? "
                                 "Diameter of mounting circle [112] ? ";

inline std::string result(const std::string &value)
{
	return asked + "Disk diameter = " + value + "\n";
}

struct Run {
	std::string out;
	std::string err;
	int status = -1; // exit status, or 128 + signal number
};

// Ways to break the program's standard streams, for run_program's flags.
enum : unsigned {
	close_stdin = 1,  // the program starts with no file descriptor 0
	close_stdout = 2, // the program starts with no file descriptor 1
	hang_up = 4,      // the reader of standard output goes away at once
	stdin_dir = 8,    // standard input is a directory, which no read takes
};

// stdout_path: when not empty, standard output is opened there instead of
// being collected (for instance /dev/full).  env: "NAME=value" entries that
// are added to the inherited environment, or replace the same names there.
// flags: the streams to break.  The program starts with the default action
// for SIGPIPE, as a shell gives it.
inline Run run_program(const char *path, const std::string &input,
                       const std::string &stdout_path = "",
                       const std::vector<std::string> &env = {}, unsigned flags = 0)
{
	// The child's environment is built before fork: the child only execs.
	std::vector<char *> envp;
	for (const auto &e : env)
		envp.push_back(const_cast<char *>(e.c_str()));
	for (char **e = environ; *e; ++e) {
		bool shadowed = false;
		for (const auto &x : env)
			shadowed |= strncmp(*e, x.c_str(), x.find('=') + 1) == 0;
		if (!shadowed)
			envp.push_back(*e);
	}
	envp.push_back(nullptr);
	int in[2], out[2], err[2];
	if (pipe(in) || pipe(out) || pipe(err))
		return {};
	pid_t pid = fork();
	if (pid == 0) {
		dup2(in[0], 0);
		if (stdout_path.empty()) {
			dup2(out[1], 1);
		} else {
			int fd = open(stdout_path.c_str(), O_WRONLY);
			dup2(fd, 1);
			close(fd);
		}
		dup2(err[1], 2);
		for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
			close(fd);
		if (flags & close_stdin)
			close(0);
		if (flags & stdin_dir) {
			int fd = open("/", O_RDONLY);
			dup2(fd, 0);
			close(fd);
		}
		if (flags & close_stdout)
			close(1);
		signal(SIGPIPE, SIG_DFL);
		exec_program(path, envp.data());
		_exit(127);
	}
	close(in[0]);
	close(out[1]);
	close(err[1]);
	signal(SIGPIPE, SIG_IGN);
	if (flags & hang_up) {
		close(out[0]);
		out[0] = -1;
	}
	Run r;
	size_t sent = 0;
	bool open_in = true;
	if (input.empty()) {
		close(in[1]);
		open_in = false;
	}
	struct pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {in[1], POLLOUT, 0}};
	int live = out[0] < 0 ? 1 : 2;
	while (live > 0 || open_in) {
		fds[2].fd = open_in ? in[1] : -1;
		if (poll(fds, 3, 10000) <= 0)
			break;
		for (int i = 0; i < 2; ++i) {
			if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP)))
				continue;
			char buf[65536];
			ssize_t n = read(fds[i].fd, buf, sizeof buf);
			if (n <= 0) {
				close(fds[i].fd);
				fds[i].fd = -1;
				--live;
			} else {
				(i ? r.err : r.out).append(buf, static_cast<size_t>(n));
			}
		}
		if (open_in && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
			ssize_t n = write(in[1], input.data() + sent, input.size() - sent);
			if (n > 0)
				sent += static_cast<size_t>(n);
			if (n <= 0 || sent == input.size()) {
				close(in[1]);
				open_in = false;
			}
		}
	}
	for (int i = 0; i < 2; ++i)
		if (fds[i].fd >= 0)
			close(fds[i].fd);
	if (open_in)
		close(in[1]);
	int st = 0;
	waitpid(pid, &st, 0);
	r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
	return r;
}

#endif

/*
 * Runs a piece of work in a forked child and reports its success through the exit status.
 */
#include <iostream>

#include <sys/wait.h>
#include <unistd.h>

#include "pictures/pictures.h"

namespace pictures {

pid_t StartApart(const std::function<void()>& work) {
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error{"no process can be started"};
    if (child == 0) {
        int status = EXIT_SUCCESS;
        try {
            work();
        } catch (const std::exception& error) {
            std::cerr << "make_pictures: " << error.what() << '\n';
            status = EXIT_FAILURE;
        }
        // _exit skips the exit handlers and stream buffers that the child inherited, which would
        // otherwise be run and flushed by both processes.
        _exit(status);
    }
    return child;
}

bool AwaitApart(pid_t child) {
    int status = 0;
    return waitpid(child, &status, 0) > 0 && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace pictures

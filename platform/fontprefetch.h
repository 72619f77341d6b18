#pragma once
// Reads the system's font configuration on a thread of its own while the
// application connects to the display: the first text a window measures
// then finds it read instead of reading it itself, which takes a good part
// of start-up. Create it before the application object and call Wait()
// before the first window is built.
#include <thread>

class FontConfigurationPrefetch {
public:
    FontConfigurationPrefetch();
    ~FontConfigurationPrefetch() { Wait(); }
    FontConfigurationPrefetch(const FontConfigurationPrefetch &) = delete;
    FontConfigurationPrefetch &operator=(const FontConfigurationPrefetch &) = delete;

    // Returns once the configuration is read (or at once when there is
    // nothing to read it with).
    void Wait();

private:
    std::thread reader_;
};

#include "fontprefetch.h"

#include <dlfcn.h>

FontConfigurationPrefetch::FontConfigurationPrefetch()
{
    // Qt's own font library is loaded with Qt; it keeps the configuration
    // once read, for every caller. Looked up rather than linked, so that no
    // more than Qt needs is required to build.
    using Init = int (*)();
    if (const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit")))
        reader_ = std::thread(init);
}

void FontConfigurationPrefetch::Wait()
{
    if (reader_.joinable())
        reader_.join();
}

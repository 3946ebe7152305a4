#include "settings/settings_block.h"

namespace orvo {

Settings& LiveSettings()
{
    static Settings live;
    return live;
}

const Settings& DefaultSettings()
{
    static const Settings defaults;
    return defaults;
}

}  // namespace orvo

// Installs the video devices into a machine (filled in as the devices land).
#include "pc98/video_hooks.h"

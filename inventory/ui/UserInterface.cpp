#include "inventory/ui/UserInterface.h"

#include "activity.h"

ActivityEntry ActivityFor(int act)
{
    switch (act) {
    default:
        return {};
    }
}

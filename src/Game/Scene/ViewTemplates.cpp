#include "Game/Scene/ViewTemplates.h"

ViewTemplates AllViewTemplates() {
    ViewTemplates views;
    return views;
}

// Table backgrounds: seamless tiles and full pictures from background recipes.
#pragma once

#include "recipes.h"

#include <QImage>
#include <QSize>

namespace kel::art {

QImage Background(const BackgroundRecipe& recipe, QSize size);

} // namespace kel::art

#pragma once

namespace services {

// Where on the screen an ad stands.
enum class AdAnchor { Bottom, Top, Left, Right };

}  // namespace services

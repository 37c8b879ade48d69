#pragma once

// Fixture of the layer check: a folder of Common that the layer order omits.

#pragma once

// Fixture of the layer check: a helper of the expression tests.

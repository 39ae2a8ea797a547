#pragma once
// The engine's node and director reach each other: the one knot the check allows.
class Node {};

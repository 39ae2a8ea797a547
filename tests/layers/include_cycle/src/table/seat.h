#pragma once
// A seat that calls the screen it sits on.
class Seat {};

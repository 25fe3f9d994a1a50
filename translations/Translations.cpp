// The built-in .qm files are resources of this library; it has no code of
// its own.

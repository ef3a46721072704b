// Included into every source of the parent project's build: a warning that
// stands for what a newer compiler might find in the library's code.
#warning "a warning the library does not fix"

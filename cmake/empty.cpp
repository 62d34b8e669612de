// Keeps targets that consist only of other targets' objects valid.

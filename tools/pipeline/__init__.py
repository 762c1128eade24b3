"""What the content generators share."""
